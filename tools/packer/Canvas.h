#pragma once
// A small RGBA picture to draw sprites on: filled circles, ellipses, thick round-capped
// lines and polygons with soft edges, blended over what is there. Whole pixels outside the
// canvas (or its clip rectangle) are left alone.
#include <cstdint>
#include <vector>

namespace packer {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
  Rgba Scaled(float k) const { return {r * k, g * k, b * k, a}; }
  Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Rgba Mix(Rgba x, Rgba y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

struct Point2 {
  float x = 0, y = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return w; }
  int height() const { return h; }
  std::vector<std::uint8_t>& Pixels() { return rgba; }
  const std::vector<std::uint8_t>& Pixels() const { return rgba; }

  // Drawing is limited to this rectangle (a sprite's cell in an atlas).
  void SetClip(int x, int y, int width, int height);

  void FillCircle(Point2 c, float radius, Rgba color);
  void FillEllipse(Point2 c, float rx, float ry, Rgba color);
  void FillCapsule(Point2 a, Point2 b, float radius, Rgba color);
  // Convex or not; edges are softened by half a pixel.
  void FillPolygon(const std::vector<Point2>& points, Rgba color);
  // Turns the colours of a rectangle to grey (disabled looks).
  void Greyscale(int x, int y, int width, int height);

 // Lays a colour over one pixel with the given coverage (0..1), "over" compositing.
  void Blend(int x, int y, Rgba c, float coverage);

 private:
  int w, h;
  int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace packer
