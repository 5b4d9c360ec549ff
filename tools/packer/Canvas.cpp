/*
 * Rasterises soft-edged shapes into an RGBA byte buffer. Each fill method takes a bounding box,
 * cuts it to the clip rectangle, works out from the distance to the shape's edge how much of each
 * pixel is covered, and hands that to Blend. The clip is what keeps those writes inside the
 * buffer, as Blend checks no bounds. Colours are stored without being multiplied by alpha, and
 * shapes add up in the order they are drawn.
 */
#include "tools/packer/Canvas.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
}  // namespace

// Starts fully transparent with the clip open to the whole canvas.
Canvas::Canvas(int width, int height)
    : w(width), h(height), clipX1(width), clipY1(height), rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

// Replaces the earlier clip rather than narrowing it. The right and bottom limits are exclusive:
// on a canvas 100 wide, x = 90 with width 20 leaves columns 90 to 99. A rectangle wholly outside
// leaves an empty range, so the fills draw nothing.
void Canvas::SetClip(int x, int y, int width, int height) {
  clipX0 = std::max(0, x);
  clipY0 = std::max(0, y);
  clipX1 = std::min(w, x + width);
  clipY1 = std::min(h, y + height);
}

// The caller must pass a pixel inside the canvas; the clip is not consulted here.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  float a = Clamp01(c.a) * coverage;
  if (a <= 0) return;
  std::uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
  float da = p[3] / 255.0f;
  float oa = a + da * (1 - a);
  auto channel = [&](int i, float src) {
    float dst = p[i] / 255.0f;
    // Dividing by the resulting alpha undoes the weighting, so a colour laid on an empty pixel
    // keeps its full strength. Half-transparent white over opaque black gives 0.5, stored as 128.
    float v = oa > 0 ? (Clamp01(src) * a + dst * da * (1 - a)) / oa : 0;
    p[i] = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
  };
  channel(0, c.r);
  channel(1, c.g);
  channel(2, c.b);
  p[3] = static_cast<std::uint8_t>(oa * 255.0f + 0.5f);
}

void Canvas::FillCircle(Point2 c, float radius, Rgba color) { FillEllipse(c, radius, radius, color); }

void Canvas::FillEllipse(Point2 c, float rx, float ry, Rgba color) {
  if (rx <= 0 || ry <= 0) return;
  int x0 = std::max(clipX0, static_cast<int>(std::floor(c.x - rx - 1)));
  int x1 = std::min(clipX1 - 1, static_cast<int>(std::ceil(c.x + rx + 1)));
  int y0 = std::max(clipY0, static_cast<int>(std::floor(c.y - ry - 1)));
  int y1 = std::min(clipY1 - 1, static_cast<int>(std::ceil(c.y + ry + 1)));
  float rmin = std::min(rx, ry);
  for (int y = y0; y <= y1; ++y) {
    float dy = (y + 0.5f - c.y) / ry;
    for (int x = x0; x <= x1; ++x) {
      float dx = (x + 0.5f - c.x) / rx;
      // Distance outside the edge, in pixels along the shorter radius.
      float d = (std::sqrt(dx * dx + dy * dy) - 1) * rmin;
      // Full half a pixel inside the edge, zero half a pixel outside. For a circle of radius 10, a
      // pixel centre 10.2 away gets 0.3.
      float cover = Clamp01(0.5f - d);
      if (cover > 0) Blend(x, y, color, cover);
    }
  }
}

void Canvas::FillCapsule(Point2 a, Point2 b, float radius, Rgba color) {
  if (radius <= 0) return;
  int x0 = std::max(clipX0, static_cast<int>(std::floor(std::min(a.x, b.x) - radius - 1)));
  int x1 = std::min(clipX1 - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + radius + 1)));
  int y0 = std::max(clipY0, static_cast<int>(std::floor(std::min(a.y, b.y) - radius - 1)));
  int y1 = std::min(clipY1 - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + radius + 1)));
  float vx = b.x - a.x, vy = b.y - a.y;
  float len2 = vx * vx + vy * vy;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f - a.x, py = y + 0.5f - a.y;
      // The nearest point on the segment, held between its ends, which makes the caps round. When
      // both ends coincide, t stays 0 and the result is a disc.
      float t = len2 > 0 ? Clamp01((px * vx + py * vy) / len2) : 0;
      float ex = px - vx * t, ey = py - vy * t;
      float cover = Clamp01(radius + 0.5f - std::sqrt(ex * ex + ey * ey));
      if (cover > 0) Blend(x, y, color, cover);
    }
  }
}

void Canvas::FillPolygon(const std::vector<Point2>& pts, Rgba color) {
  if (pts.size() < 3) return;
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (const Point2& p : pts) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  int x0 = std::max(clipX0, static_cast<int>(std::floor(minX - 1)));
  int x1 = std::min(clipX1 - 1, static_cast<int>(std::ceil(maxX + 1)));
  int y0 = std::max(clipY0, static_cast<int>(std::floor(minY - 1)));
  int y1 = std::min(clipY1 - 1, static_cast<int>(std::ceil(maxY + 1)));
  size_t n = pts.size();
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      bool inside = false;
      float nearest = 1e9f;
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point2& p = pts[i];
        const Point2& q = pts[j];
        // Each edge crossed by a ray to the right flips the state, so areas that overlap twice
        // count as outside. Level edges fail the first test, which also keeps the division from
        // being by zero.
        if ((p.y > py) != (q.y > py) && px < (q.x - p.x) * (py - p.y) / (q.y - p.y) + p.x) inside = !inside;
        float vx = q.x - p.x, vy = q.y - p.y;
        float len2 = vx * vx + vy * vy;
        float t = len2 > 0 ? Clamp01(((px - p.x) * vx + (py - p.y) * vy) / len2) : 0;
        float ex = px - p.x - vx * t, ey = py - p.y - vy * t;
        nearest = std::min(nearest, ex * ex + ey * ey);
      }
      float d = std::sqrt(nearest);
      // Both cases meet at 0.5 on the edge itself, so the border has no jump.
      float cover = inside ? Clamp01(0.5f + d) : Clamp01(0.5f - d);
      if (cover > 0) Blend(x, y, color, cover);
    }
  }
}

void Canvas::Greyscale(int x, int y, int width, int height) {
  // Bounded by the canvas only, not by the clip. Alpha is left as it is.
  for (int yy = std::max(0, y); yy < std::min(h, y + height); ++yy) {
    for (int xx = std::max(0, x); xx < std::min(w, x + width); ++xx) {
      std::uint8_t* p = &rgba[(static_cast<size_t>(yy) * static_cast<size_t>(w) + static_cast<size_t>(xx)) * 4];
      // Truncates instead of rounding: pure red at 255 becomes 76.
      auto grey = static_cast<std::uint8_t>(0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]);
      p[0] = p[1] = p[2] = grey;
    }
  }
}

}  // namespace packer
