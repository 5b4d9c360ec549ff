/*
 * Paints soft-edged shapes into one atlas cell. Most box and round shapes go through Shade, which
 * walks the pixels around a shape, asks a coverage function how much of each is filled and blends
 * the colour by that amount. Stars and polygons are moved to canvas coordinates and filled by the
 * canvas instead. PaintSheet drives it all: it lays out the cells, then runs each picture's code
 * with a Painter bound to its cell.
 */
#include "tools/packer/Painter.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {
float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Signed distance from p to a box of half size (hx, hy) with corners rounded by r.
float RoundBoxDistance(float px, float py, float hx, float hy, float r) {
  // Negative inside, 0 on the edge, positive outside. With half size 10 by 5 and r = 2, the point
  // (12, 0) gives qx = 4 and qy = -3, so the result is 4 + 0 - 2 = 2.
  float qx = std::fabs(px) - hx + r, qy = std::fabs(py) - hy + r;
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
}  // namespace

Painter::Painter(Canvas& canvas, const AtlasCell& cell)
    : target(canvas),
      originX(static_cast<float>(cell.x)),
      originY(static_cast<float>(cell.y)),
      x0(std::max(0, cell.x)),
      y0(std::max(0, cell.y)),
      x1(std::min(canvas.width(), cell.x + cell.width)),
      y1(std::min(canvas.height(), cell.y + cell.height)) {
  // Shade keeps to x0..y1 by itself; the clip is for shapes the canvas fills directly.
  canvas.SetClip(cell.x, cell.y, cell.width, cell.height);
}

template <typename Coverage, typename ColorAt>
void Painter::Shade(float left, float top, float right, float bottom, Coverage coverage, ColorAt colorAt) {
  // One pixel is added on each side for the soft edge, then the range is cut to the cell. The ends
  // are inclusive, hence the -1 on x1 and y1.
  int ix0 = std::max(x0, static_cast<int>(std::floor(originX + left - 1)));
  int ix1 = std::min(x1 - 1, static_cast<int>(std::ceil(originX + right + 1)));
  int iy0 = std::max(y0, static_cast<int>(std::floor(originY + top - 1)));
  int iy1 = std::min(y1 - 1, static_cast<int>(std::ceil(originY + bottom + 1)));
  for (int y = iy0; y <= iy1; ++y) {
    float ly = static_cast<float>(y) + 0.5f - originY;
    // The colour depends on the row alone, so it is worked out once per row.
    Rgba c = colorAt(ly);
    for (int x = ix0; x <= ix1; ++x) {
      float cover = coverage(static_cast<float>(x) + 0.5f - originX, ly);
      if (cover > 0) target.Blend(x, y, c, cover);
    }
  }
}

void Painter::RoundBox(float x, float y, float w, float h, float radius, Rgba top, Rgba bottom) {
  float cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
  // The radius may not exceed half the shorter side, so an oversized one gives fully rounded ends.
  float r = std::min(radius, std::min(hx, hy));
  Shade(
      x, y, x + w, y + h, [&](float px, float py) { return Clamp01(0.5f - RoundBoxDistance(px - cx, py - cy, hx, hy, r)); },
      [&](float py) { return Rgba::Mix(top, bottom, Clamp01((py - y) / std::max(1.0f, h))); });
}

void Painter::RoundFrame(float x, float y, float w, float h, float radius, float thickness, Rgba color) {
  float cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
  float r = std::min(radius, std::min(hx, hy));
  Shade(
      x, y, x + w, y + h,
      [&](float px, float py) {
        float d = RoundBoxDistance(px - cx, py - cy, hx, hy, r);
        // The product keeps the band between the edge and `thickness` inside it. For a thickness
        // of 2, d = -1 gives 1, d = -2 gives 0.5 and d = -3 gives 0.
        return Clamp01(0.5f - d) * Clamp01(0.5f + d + thickness);
      },
      [&](float) { return color; });
}

void Painter::Ring(Point2 c, float radius, float thickness, Rgba color) {
  Shade(
      c.x - radius, c.y - radius, c.x + radius, c.y + radius,
      [&](float px, float py) {
        // Distance from the middle of the band, so that `radius` is the outer edge: radius 10 and
        // thickness 4 cover 6 to 10.
        float d = std::fabs(std::hypot(px - c.x, py - c.y) - (radius - thickness / 2));
        return Clamp01(thickness / 2 + 0.5f - d);
      },
      [&](float) { return color; });
}

void Painter::Glow(Point2 c, float radius, Rgba color, float power) {
  // The coverage below divides by the radius.
  if (radius <= 0) return;
  Shade(
      c.x - radius, c.y - radius, c.x + radius, c.y + radius,
      [&](float px, float py) {
        float t = 1 - std::hypot(px - c.x, py - c.y) / radius;
        // At half the radius t is 0.5, which the default power of 2 turns into 0.25.
        return t <= 0 ? 0.0f : std::pow(t, power);
      },
      [&](float) { return color; });
}

void Painter::Star(Point2 c, int points, float outer, float inner, float turn, Rgba color) {
  std::vector<Point2> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, so 5 points make 10 corners 36 degrees apart. Canvas y grows
    // downwards, so a turn of 0 puts the first tip straight up.
    float a = turn + static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
    float r = i % 2 == 0 ? outer : inner;
    pts.push_back({c.x + std::sin(a) * r, c.y - std::cos(a) * r});
  }
  Polygon(std::move(pts), color);
}

void Painter::Polygon(std::vector<Point2> points, Rgba color) {
  for (Point2& p : points) p = At(p.x, p.y);
  target.FillPolygon(points, color);
}

std::vector<std::uint8_t> PaintSheet(const std::vector<Picture>& pictures, int atlasWidth) {
  AtlasSheet sheet(atlasWidth);
  // Cells are added in picture order before the layout, so index i below means the same picture in
  // both lists.
  for (const Picture& pic : pictures) sheet.AddCell(pic.name, pic.width, pic.height);
  Canvas& canvas = sheet.Layout();
  for (size_t i = 0; i < pictures.size(); ++i) {
    Painter painter(canvas, sheet.Cell(i));
    pictures[i].draw(painter);
  }
  return sheet.Encode();
}

}  // namespace packer
