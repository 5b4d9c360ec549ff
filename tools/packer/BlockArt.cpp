/*
 * Draws shaded boxes, cylinders, domes and lights as flat shapes, turning model coordinates into
 * cell pixels. The solids and lights place their anchor points through Project; round parts then
 * get their radii straight from the scale. There is no depth test: each call paints over what is
 * already there, so the order of calls decides what hides what, and a shadow has to come first.
 */
#include "tools/packer/BlockArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace packer {
namespace {
constexpr float kUp = 0.92f;
constexpr float kAhead = 0.45f;
constexpr Rgba kEdge{0.06f, 0.07f, 0.09f, 0.9f};
}  // namespace

BlockArt::BlockArt(Painter& painter, Point2 ground, float scale, float turnDegrees)
    : p(painter), ground(ground), scale(scale), turn(turnDegrees), turnRadians(turnDegrees * 3.14159265f / 180) {}

Point2 BlockArt::Project(Vec3f w) const {
  Vec3f v = turn(w);
  // Pixel y grows downward, so height and depth are both subtracted and move a point up the
  // picture. At scale 52, one unit of height is 47.84 pixels and one unit of depth only 23.4.
  return {ground.x + v.x * scale, ground.y - (v.y * kUp + v.z * kAhead) * scale};
}

void BlockArt::GroundShadow(float rx, float rz) {
  p.Ellipse({ground.x + rx * scale * 0.12f, ground.y + rz * scale * 0.05f}, rx * scale, rz * scale * kAhead, Rgba{0, 0, 0, 0.35f});
}

void BlockArt::Box(Vec3f c, Vec3f s, Rgba color) {
  // The centre is the middle of the footprint in x and z but the bottom in y, as corners run from
  // 0 to s.y. A box standing on another must start at that one's top.
  float hx = s.x / 2, hz = s.z / 2;
  auto corner = [&](float x, float y, float z) { return Project({c.x + x, c.y + y, c.z + z}); };
  // Faces toward the camera: the top, the south wall (-z) and whichever of east or west
  // the turn shows.
  std::vector<Point2> top{corner(-hx, s.y, -hz), corner(hx, s.y, -hz), corner(hx, s.y, hz), corner(-hx, s.y, hz)};
  std::vector<Point2> south{corner(-hx, 0, -hz), corner(hx, 0, -hz), corner(hx, s.y, -hz), corner(-hx, s.y, -hz)};
  // The default 30 degrees has a sine of 0.5, so the west wall at -hx is drawn. A negative turn
  // shows the east wall instead and makes it darker than the south one.
  bool eastShows = std::sin(turnRadians) < 0;
  float sx = eastShows ? hx : -hx;
  std::vector<Point2> side{corner(sx, 0, -hz), corner(sx, 0, hz), corner(sx, s.y, hz), corner(sx, s.y, -hz)};
  Rgba lit = Rgba::Mix(color, {1, 1, 1, color.a}, 0.15f);
  p.Polygon(side, eastShows ? color.Scaled(0.62f) : color.Scaled(0.78f));
  p.Polygon(south, eastShows ? color.Scaled(0.85f) : color.Scaled(0.7f));
  p.Polygon(top, lit);
  // Outlines wait until all three faces are filled, or a later face would cover its neighbour's
  // edge.
  for (const auto* face : {&side, &south, &top})
    for (size_t i = 0; i < face->size(); ++i) p.Line((*face)[i], (*face)[(i + 1) % face->size()], 0.45f, kEdge);
}

void BlockArt::Cylinder(Vec3f b, float r, float h, Rgba color) {
  Point2 lo = Project(b), hi = Project({b.x, b.y + h, b.z});
  float rx = r * scale, ry = r * scale * kAhead;
  // This dark shape is 0.6 pixels larger than the body painted over it, so only a thin outline
  // stays visible.
  p.Ellipse(lo, rx + 0.6f, ry + 0.6f, kEdge);
  p.Polygon({{lo.x - rx - 0.6f, lo.y}, {lo.x + rx + 0.6f, lo.y}, {hi.x + rx + 0.6f, hi.y}, {hi.x - rx - 0.6f, hi.y}}, kEdge);
  p.Ellipse(lo, rx, ry, color.Scaled(0.7f));
  // The wall: darker toward the right, where the light does not reach.
  const int strips = 8;
  for (int i = 0; i < strips; ++i) {
    float t0 = static_cast<float>(i) / strips, t1 = static_cast<float>(i + 1) / strips;
    float x0 = -rx + 2 * rx * t0, x1 = -rx + 2 * rx * t1;
    float light = 0.95f - 0.4f * (t0 + t1) / 2;
    p.Polygon({{lo.x + x0, lo.y}, {lo.x + x1, lo.y}, {hi.x + x1, hi.y}, {hi.x + x0, hi.y}}, color.Scaled(light));
  }
  for (int i = 0; i < strips; ++i) {
    float t = (static_cast<float>(i) + 0.5f) / strips;
    float x = -rx + 2 * rx * t;
    // Height of the base ellipse's front curve at this x; the max keeps rounding from giving sqrt
    // a negative number.
    float dy = ry * std::sqrt(std::max(0.0f, 1 - (x / rx) * (x / rx)));
    p.Line({lo.x + x, lo.y + dy - 1}, {lo.x + x, lo.y + dy}, rx / strips, color.Scaled(0.95f - 0.4f * t));
  }
  p.Ellipse(hi, rx + 0.5f, ry + 0.5f, kEdge);
  p.Ellipse(hi, rx, ry, Rgba::Mix(color, {1, 1, 1, color.a}, 0.2f));
}

void BlockArt::Dome(Vec3f b, float r, Rgba color) {
  Point2 c = Project(b);
  float rx = r * scale, ry = r * scale * kAhead, up = r * scale * kUp;
  // The upper arc of the dome, then the front half of its rim on the ground.
  auto outline = [&](float grow) {
    std::vector<Point2> pts;
    for (int i = 0; i <= 16; ++i) {
      float a = 3.14159265f * static_cast<float>(i) / 16;
      pts.push_back({c.x - std::cos(a) * (rx + grow), c.y - std::sin(a) * (up + grow)});
    }
    // Runs from 1 to 15 because the first arc already holds both end points.
    for (int i = 1; i < 16; ++i) {
      float a = 3.14159265f * static_cast<float>(i) / 16;
      pts.push_back({c.x + std::cos(a) * (rx + grow), c.y + std::sin(a) * (ry + grow)});
    }
    return pts;
  };
  p.Polygon(outline(0.8f), kEdge);
  p.Polygon(outline(0), color.Scaled(0.72f));
  p.Ellipse({c.x - rx * 0.18f, c.y - up * 0.4f}, rx * 0.7f, up * 0.5f, color);
  p.Ellipse({c.x - rx * 0.35f, c.y - up * 0.62f}, rx * 0.28f, up * 0.18f, Rgba::Mix(color, {1, 1, 1, 1}, 0.55f).WithAlpha(0.85f));
}

void BlockArt::Light(Vec3f at, float radius, Rgba color) {
  Point2 c = Project(at);
  p.Glow(c, radius * scale * 2.2f, color.WithAlpha(0.5f), 1.5f);
  p.Circle(c, radius * scale, Rgba::Mix(color, {1, 1, 1, 1}, 0.45f));
}

}  // namespace packer
