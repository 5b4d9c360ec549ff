#pragma once
// Collects textured, coloured triangles and hands them to SDL in as few calls as possible:
// consecutive quads with the same texture and blending go out together. Shapes reaching past
// the view are cut to it first (texture and colour interpolated), which spares fill work and
// keeps SDL's software rasteriser away from huge off-screen triangles, which it mishandles.
// Buffers are kept from frame to frame, so a warm batch allocates nothing.
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/Math.h"

namespace engine {

struct ScreenPoint {
  float x, y;  // SDL pixels: origin top-left
};

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer(renderer) {}

  // The output size shapes are cut to.
  void SetViewport(int width, int height);

  // Switches to this texture (null: plain colour) and blending, flushing what came before.
  void Use(SDL_Texture* texture, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  // Corners in order around the quad (top-left, top-right, bottom-right, bottom-left of the
  // picture), with texture coordinates for the same corners.
  void Quad(const ScreenPoint p[4], const SDL_FPoint uv[4], SDL_Color color);
  void Quad(const ScreenPoint p[4], const SDL_FPoint uv[4], const SDL_Color colors[4]);
  // A quad with the whole texture, or a plain one.
  void Quad(const ScreenPoint p[4], SDL_Color color);
  void Triangle(ScreenPoint a, ScreenPoint b, ScreenPoint c, SDL_Color color);
  // A thick segment in screen space.
  void Line(ScreenPoint a, ScreenPoint b, float halfWidth, SDL_Color ca, SDL_Color cb);
  void Flush();

  SDL_Renderer* Renderer() const { return renderer; }
  int DrawCalls() const { return calls; }
  void ResetStats() { calls = 0; }

  static SDL_Color ToSdl(Color c);

 private:
  void Polygon(const SDL_Vertex* v, int n);

  SDL_Renderer* renderer;
  float viewW = 1280, viewH = 720;
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int calls = 0;
};

}  // namespace engine
