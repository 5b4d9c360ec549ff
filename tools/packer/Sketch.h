#pragma once
// A small 3D sketch of one sprite: balls, limbs, ground shapes and glows placed in the
// world around the figure, seen from the game's camera (from the south and above), sorted
// far to near and drawn with a dark outline so the silhouette reads at small sizes.
#include <vector>

#include "tools/packer/Canvas.h"

namespace packer {

struct Vec3f {
  float x = 0, y = 0, z = 0;
  Vec3f operator+(Vec3f o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3f operator-(Vec3f o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3f operator*(float s) const { return {x * s, y * s, z * s}; }
};

// A figure's own axes: x to its right, y up, z ahead, turned to a heading measured from
// the world's +z towards +x.
class Facing {
 public:
  explicit Facing(float degrees);
  Vec3f operator()(Vec3f local) const;

 private:
  float c, s;
};

class Sketch {
 public:
  // ground: the pixel under the figure's feet; scale: pixels per world unit of the sketch.
  Sketch(Point2 ground, float scale) : ground(ground), scale(scale) {}

  Point2 Project(Vec3f p) const;
  float Scale() const { return scale; }

  void Ball(Vec3f centre, float radius, Rgba color);
  void Limb(Vec3f a, Vec3f b, float radius, Rgba color);
  // A flat shape on the ground or any plane (points in order around it).
  void Plate(const std::vector<Vec3f>& points, Rgba color);
  // Light: drawn over everything, without outline.
  void Glow(Vec3f centre, float radius, Rgba color);
  // The soft shadow on the ground, drawn under everything.
  void Shadow(Vec3f centre, float rx, float rz, float alpha);

  void Draw(Canvas& canvas) const;

 private:
  enum class Kind { Ball, Limb, Plate, Glow, Shadow };
  struct Part {
    Kind kind;
    std::vector<Vec3f> points;
    float radius, radius2;
    Rgba color;
    float depth;
    int order;
  };
  float Depth(Vec3f p) const { return p.z - 0.6f * p.y; }
  void Add(Part part);

  Point2 ground;
  float scale;
  std::vector<Part> parts;
};

}  // namespace packer
