/*
 * Turns quads, triangles and thick lines into convex polygons, cuts those to the view, and appends
 * them as indexed triangles to one pending batch. The batch goes to SDL when the texture or
 * blending changes, when the vertices would pass their limit, or when Flush is called. Code that
 * draws on the renderer directly must call Flush first, and the last shapes need a Flush too, or
 * they come out late or not at all.
 */
#include "engine/sdl/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// SDL takes int indices; a batch this large is flushed before it grows further.
constexpr size_t kMaxVertices = 60000;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto ch = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (static_cast<float>(y) - x) * t)); };
  return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
          {ch(a.color.r, b.color.r), ch(a.color.g, b.color.g), ch(a.color.b, b.color.b), ch(a.color.a, b.color.a)},
          {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// Keeps the part of a convex polygon on the inner side of one edge of the view.
// axis 0: x, 1: y; keepBelow: keep coordinates <= limit, else >= limit.
int ClipEdge(const SDL_Vertex* in, int n, SDL_Vertex* out, int axis, float limit, bool keepBelow) {
  auto coord = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
  auto inside = [&](const SDL_Vertex& v) { return keepBelow ? coord(v) <= limit : coord(v) >= limit; };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % n];
    bool ia = inside(a), ib = inside(b);
    if (ia) out[m++] = a;
    // The two ends lie on different sides, so their coordinates differ and the divisor is not
    // zero: limit -1 between -5 and 3 gives t = 0.5.
    if (ia != ib) out[m++] = Mix(a, b, (limit - coord(a)) / (coord(b) - coord(a)));
  }
  return m;
}
}  // namespace

void GeometryBatch::SetViewport(int width, int height) {
  viewW = static_cast<float>(std::max(width, 1));
  viewH = static_cast<float>(std::max(height, 1));
}

void GeometryBatch::Polygon(const SDL_Vertex* v, int n) {
  bool inside = true, left = true, right = true, above = true, below = true;
  for (int i = 0; i < n; ++i) {
    const SDL_FPoint& p = v[i].position;
    inside = inside && p.x >= 0 && p.y >= 0 && p.x <= viewW && p.y <= viewH;
    left = left && p.x < 0;
    right = right && p.x > viewW;
    above = above && p.y < 0;
    below = below && p.y > viewH;
  }
  // Each flag holds only if all corners are past that same edge. A shape lying off a corner of the
  // view can get by; the cuts below then leave it fewer than three corners.
  if (left || right || above || below) return;  // wholly outside
  // Each cut adds at most one corner to a convex shape, so a quad ends with 8 at most and 12
  // leaves room.
  SDL_Vertex a[12], b[12];
  const SDL_Vertex* poly = v;
  if (!inside) {
    // Cut a pixel beyond the view: an edge exactly on the border can leave the last row empty.
    n = ClipEdge(v, n, a, 0, -1, false);
    n = ClipEdge(a, n, b, 0, viewW + 1, true);
    n = ClipEdge(b, n, a, 1, -1, false);
    n = ClipEdge(a, n, b, 1, viewH + 1, true);
    poly = b;
  }
  if (n < 3) return;
  if (!inside) {
    // A sliver left by the cut along an edge of the view covers no pixel; SDL's software
    // rasteriser would still draw it as a stray row.
    float area2 = 0;
    for (int i = 0; i < n; ++i) {
      const SDL_FPoint& p = poly[i].position;
      const SDL_FPoint& q = poly[(i + 1) % n].position;
      area2 += p.x * q.y - q.x * p.y;
    }
    // area2 is twice the area, signed by winding, so this drops cut shapes under half a pixel.
    if (std::fabs(area2) < 1.0f) return;
  }
  // Must come before base is read: a flush empties the vertices, and the new indices have to count
  // from there.
  if (vertices.size() + static_cast<size_t>(n) > kMaxVertices) Flush();
  int base = static_cast<int>(vertices.size());
  for (int i = 0; i < n; ++i) vertices.push_back(poly[i]);
  // A fan from the first corner, right only for convex shapes: four corners give 0-1-2 and 0-2-3.
  for (int i = 1; i + 1 < n; ++i) {
    indices.push_back(base);
    indices.push_back(base + i);
    indices.push_back(base + i + 1);
  }
}

SDL_Color GeometryBatch::ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void GeometryBatch::Use(SDL_Texture* newTexture, SDL_BlendMode newBlend) {
  if (newTexture == texture && newBlend == blend) return;
  // Flush reads the texture and blend fields, so the pending shapes must go out before these
  // change.
  Flush();
  texture = newTexture;
  blend = newBlend;
}

void GeometryBatch::Quad(const ScreenPoint p[4], const SDL_FPoint uv[4], const SDL_Color colors[4]) {
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, colors[i], uv[i]};
  Polygon(v, 4);
}

void GeometryBatch::Quad(const ScreenPoint p[4], const SDL_FPoint uv[4], SDL_Color color) {
  const SDL_Color colors[4] = {color, color, color, color};
  Quad(p, uv, colors);
}

void GeometryBatch::Quad(const ScreenPoint p[4], SDL_Color color) {
  static const SDL_FPoint full[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Quad(p, full, color);
}

void GeometryBatch::Triangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, SDL_Color color) {
  const SDL_Vertex v[3] = {{{a.x, a.y}, color, {0, 0}}, {{b.x, b.y}, color, {1, 0}}, {{c.x, c.y}, color, {1, 1}}};
  Polygon(v, 3);
}

void GeometryBatch::Line(ScreenPoint a, ScreenPoint b, float halfWidth, SDL_Color ca, SDL_Color cb) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-4f) return;
  // The segment's unit normal scaled to half the width: (0, 0) to (10, 0) with halfWidth 2 gives
  // (0, 2), so the corners lie at y 2 and -2.
  float nx = -dy / len * halfWidth, ny = dx / len * halfWidth;
  const ScreenPoint p[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const SDL_Color colors[4] = {ca, cb, cb, ca};
  Quad(p, uv, colors);
}

void GeometryBatch::Flush() {
  if (indices.empty()) return;
  // SDL takes the blending from the texture when there is one, and from the renderer's draw state
  // when there is none.
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  else SDL_SetRenderDrawBlendMode(renderer, blend);
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  ++calls;
  vertices.clear();
  indices.clear();
}

}  // namespace engine
