#pragma once
// Buildings for icons: boxes, cylinders and domes seen from the game's camera (from the
// south and above), the whole model turned a little so two walls show. Faces are shaded
// by a light from the upper left and edged dark. Parts are drawn in the order given, so
// sketch far parts first.
#include "tools/packer/Painter.h"
#include "tools/packer/Sketch.h"

namespace packer {

class BlockArt {
 public:
  // ground: cell-local pixel under the model's centre; scale: pixels per world unit.
  BlockArt(Painter& painter, Point2 ground, float scale, float turnDegrees = 30);

  void Box(Vec3f centre, Vec3f size, Rgba color);
  void Cylinder(Vec3f baseCentre, float radius, float height, Rgba color);
  void Dome(Vec3f baseCentre, float radius, Rgba color);
  // A glowing light (windows, cores).
  void Light(Vec3f at, float radius, Rgba color);
  void GroundShadow(float rx, float rz);
  Point2 Project(Vec3f world) const;

 private:
  Painter& p;
  Point2 ground;
  float scale;
  Facing turn;
  float turnRadians;
};

}  // namespace packer
