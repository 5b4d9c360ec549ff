#include "engine/sdl/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// SDL takes int indices; a batch this large is flushed before it grows further.
constexpr size_t kMaxVertices = 60000;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

SDL_Color GeometryBatch::ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void GeometryBatch::Use(SDL_Texture* newTexture, SDL_BlendMode newBlend) {
  if (newTexture == texture && newBlend == blend) return;
  Flush();
  texture = newTexture;
  blend = newBlend;
}

void GeometryBatch::Quad(const ScreenPoint p[4], const SDL_FPoint uv[4], const SDL_Color colors[4]) {
  if (vertices.size() + 4 > kMaxVertices) Flush();
  int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({{p[i].x, p[i].y}, colors[i], uv[i]});
  const int quad[6] = {0, 1, 2, 0, 2, 3};
  for (int i : quad) indices.push_back(base + i);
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
  if (vertices.size() + 3 > kMaxVertices) Flush();
  int base = static_cast<int>(vertices.size());
  vertices.push_back({{a.x, a.y}, color, {0, 0}});
  vertices.push_back({{b.x, b.y}, color, {1, 0}});
  vertices.push_back({{c.x, c.y}, color, {1, 1}});
  for (int i = 0; i < 3; ++i) indices.push_back(base + i);
}

void GeometryBatch::Line(ScreenPoint a, ScreenPoint b, float halfWidth, SDL_Color ca, SDL_Color cb) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len < 1e-4f) return;
  float nx = -dy / len * halfWidth, ny = dx / len * halfWidth;
  const ScreenPoint p[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
  static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const SDL_Color colors[4] = {ca, cb, cb, ca};
  Quad(p, uv, colors);
}

void GeometryBatch::Flush() {
  if (indices.empty()) return;
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  else SDL_SetRenderDrawBlendMode(renderer, blend);
  SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
  ++calls;
  vertices.clear();
  indices.clear();
}

}  // namespace engine
