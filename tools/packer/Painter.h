#pragma once
// Flat 2D drawing within one cell of an atlas, for window pictures, icons and effects:
// rounded boxes with gradients, rings, soft glows and stars. Shapes are soft-edged and
// blended over what is there; nothing is drawn outside the cell. The canvas's own shapes
// (circles, capsules, polygons) are clipped to the same cell while the painter lives.
#include <functional>
#include <string>
#include <vector>

#include "tools/packer/AtlasSheet.h"
#include "tools/packer/Canvas.h"

namespace packer {

class Painter {
 public:
  Painter(Canvas& canvas, const AtlasCell& cell);

  Canvas& canvas() { return target; }
  // Cell-local coordinates to canvas pixels.
  Point2 At(float x, float y) const { return {originX + x, originY + y}; }
  float Width() const { return static_cast<float>(x1 - x0); }
  float Height() const { return static_cast<float>(y1 - y0); }

  // Cell-local boxes; the colour runs from top to bottom.
  void RoundBox(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom);
  void RoundBox(float x, float y, float w, float h, float radius, Rgba color) { RoundBox(x, y, w, h, radius, color, color); }
  void RoundFrame(float x, float y, float w, float h, float radius, float thickness, Rgba color);
  void Ring(Point2 localCentre, float radius, float thickness, Rgba color);
  // A light that fades out from the centre; power > 1 makes the core tighter.
  void Glow(Point2 localCentre, float radius, Rgba color, float power = 2);
  void Star(Point2 localCentre, int points, float outer, float inner, float turnRadians, Rgba color);
  // Cell-local shapes passed on to the canvas.
  void Circle(Point2 c, float r, Rgba color) { target.FillCircle(At(c.x, c.y), r, color); }
  void Ellipse(Point2 c, float rx, float ry, Rgba color) { target.FillEllipse(At(c.x, c.y), rx, ry, color); }
  void Line(Point2 a, Point2 b, float halfWidth, Rgba color) { target.FillCapsule(At(a.x, a.y), At(b.x, b.y), halfWidth, color); }
  void Polygon(std::vector<Point2> points, Rgba color);

 private:
  // coverage(px, py) for cell-local pixel centres; colour by local y.
  template <typename Coverage, typename ColorAt>
  void Shade(float left, float top, float right, float bottom, Coverage coverage, ColorAt colorAt);

  Canvas& target;
  float originX, originY;
  int x0, y0, x1, y1;
};

// A named picture of a sheet and the code that paints it.
struct Picture {
  std::string name;
  int width, height;
  std::function<void(Painter&)> draw;
};

// Lays the pictures out on an atlas page and paints each into its cell: a sheet entry.
std::vector<std::uint8_t> PaintSheet(const std::vector<Picture>& pictures, int atlasWidth = 1024);

}  // namespace packer
