/*
 * Collects the parts of a figure in world space and paints them on a canvas from far to near. The
 * shape methods only record a Part with a sorting depth; nothing is drawn until Draw sorts the
 * parts and projects them to pixels. Larger depths are painted first, so the depth chosen for a
 * part decides what covers it. Draw leaves the parts as they are.
 */
#include "tools/packer/Sketch.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {
constexpr float kUp = 0.92f;     // how much of a height shows on screen
constexpr float kAhead = 0.45f;  // how much of a depth shows (the camera looks down)
constexpr float kPi = 3.14159265f;
}  // namespace

Facing::Facing(float degrees) : c(std::cos(degrees * kPi / 180)), s(std::sin(degrees * kPi / 180)) {}

// At 90 degrees c is 0 and s is 1, so one unit ahead, (0, 0, 1), becomes (1, 0, 0).
Vec3f Facing::operator()(Vec3f l) const {
  // ahead = (s, 0, c), right = (c, 0, -s)
  return {l.x * c + l.z * s, l.y, -l.x * s + l.z * c};
}

// Height and distance both move a point up the screen, hence the subtraction. With ground (50, 80)
// and scale 10, the point (1, 2, 0) lands at (60, 61.6).
Point2 Sketch::Project(Vec3f p) const { return {ground.x + p.x * scale, ground.y - (p.y * kUp + p.z * kAhead) * scale}; }

void Sketch::Add(Part part) {
  part.order = static_cast<int>(parts.size());
  parts.push_back(std::move(part));
}

void Sketch::Ball(Vec3f c, float r, Rgba color) { Add({Kind::Ball, {c}, r, r, color, Depth(c), 0}); }

void Sketch::Limb(Vec3f a, Vec3f b, float r, Rgba color) {
  // A limb sorts by its farther end, and the small step nearer paints it just after a ball at that
  // end. A ball at a clearly nearer end is painted later and covers the joint.
  Add({Kind::Limb, {a, b}, r, r, color, std::max(Depth(a), Depth(b)) - 0.001f, 0});
}

void Sketch::Plate(const std::vector<Vec3f>& points, Rgba color) {
  float d = -1e9f;
  for (const Vec3f& p : points) d = std::max(d, Depth(p));
  float mean = 0;
  for (const Vec3f& p : points) mean += Depth(p);
  mean /= static_cast<float>(points.size());
  // Halfway between the farthest corner and the mean: corner depths 0, 0, 4, 4 give (4 + 2) / 2 =
  // 3. At least one point is needed, since the mean divides by their number.
  Add({Kind::Plate, points, 0, 0, color, (d + mean) * 0.5f, 0});
}

// The extreme depths here and in Shadow put glows last and shadows first, whatever else is in the
// sketch.
void Sketch::Glow(Vec3f c, float r, Rgba color) { Add({Kind::Glow, {c}, r, r, color, -1e9f, 0}); }

void Sketch::Shadow(Vec3f c, float rx, float rz, float alpha) {
  Add({Kind::Shadow, {c}, rx, rz, {0, 0, 0, alpha}, 1e9f, 0});
}

void Sketch::Draw(Canvas& canvas) const {
  std::vector<const Part*> order;
  order.reserve(parts.size());
  for (const Part& p : parts) order.push_back(&p);
  // Far first; equal depths keep the order they were sketched in.
  std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->depth > b->depth; });
  for (const Part* p : order) {
    // The outline is a darker shade of the part's colour with the same alpha.
    Rgba edge = p->color.Scaled(0.35f).WithAlpha(p->color.a);
    switch (p->kind) {
      case Kind::Shadow: {
        Point2 c = Project(p->points[0]);
        // The z radius is flattened by the camera's view: radii of 1 and 1 at scale 20 give 20 by
        // 9 pixels. The smaller ellipse after it darkens the middle.
        canvas.FillEllipse(c, p->radius * scale, p->radius2 * scale * kAhead, p->color);
        canvas.FillEllipse(c, p->radius * scale * 0.7f, p->radius2 * scale * kAhead * 0.7f, p->color.WithAlpha(p->color.a * 0.6f));
        break;
      }
      case Kind::Ball: {
        Point2 c = Project(p->points[0]);
        float r = p->radius * scale;
        // The outline is one pixel wide at any scale because the 1 is added after scaling.
        canvas.FillCircle(c, r + 1, edge);
        canvas.FillCircle(c, r, p->color);
        // A little light from the upper left makes it round.
        canvas.FillCircle({c.x - r * 0.3f, c.y - r * 0.3f}, r * 0.45f, Rgba::Mix(p->color, {1, 1, 1, 1}, 0.25f).WithAlpha(p->color.a * 0.8f));
        break;
      }
      case Kind::Limb: {
        Point2 a = Project(p->points[0]), b = Project(p->points[1]);
        float r = p->radius * scale;
        canvas.FillCapsule(a, b, r + 1, edge);
        canvas.FillCapsule(a, b, r, p->color);
        break;
      }
      case Kind::Plate: {
        std::vector<Point2> pts;
        for (const Vec3f& v : p->points) pts.push_back(Project(v));
        // The outline: the same shape pushed out by a pixel along each corner's direction.
        Point2 mid{0, 0};
        for (const Point2& q : pts) mid.x += q.x, mid.y += q.y;
        mid.x /= static_cast<float>(pts.size()), mid.y /= static_cast<float>(pts.size());
        std::vector<Point2> outer;
        for (const Point2& q : pts) {
          float dx = q.x - mid.x, dy = q.y - mid.y;
          float len = std::sqrt(dx * dx + dy * dy);
          // A corner lying on the centre has no direction to move in, so it stays put instead of
          // dividing by zero.
          outer.push_back(len > 0 ? Point2{q.x + dx / len, q.y + dy / len} : q);
        }
        canvas.FillPolygon(outer, edge);
        canvas.FillPolygon(pts, p->color);
        break;
      }
      case Kind::Glow: {
        Point2 c = Project(p->points[0]);
        float r = p->radius * scale;
        // Three discs of shrinking size and lighter colour stand in for a smooth fade.
        canvas.FillCircle(c, r, p->color.WithAlpha(p->color.a * 0.45f));
        canvas.FillCircle(c, r * 0.6f, Rgba::Mix(p->color, {1, 1, 1, 1}, 0.5f));
        canvas.FillCircle(c, r * 0.3f, {1, 1, 0.9f, 1});
        break;
      }
    }
  }
}

}  // namespace packer
