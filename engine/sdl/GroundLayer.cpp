#include "engine/sdl/GroundLayer.h"

#include <algorithm>

#include "engine/sdl/Patterns.h"
#include "engine/sdl/TextureCache.h"

namespace engine {
namespace {

ScreenPoint ToSdl(const CameraView& v, Vector3 world) {
  Vector3 s = v.WorldToScreen(world);
  return {s.x, static_cast<float>(v.height) - s.y};
}

}  // namespace

void GroundLayer::Draw(GeometryBatch& batch, TextureCache& textures, const CameraView& view) {
  if (!tried) {
    tried = true;
    texture = textures.Upload(Patterns::Ground(kTiles, kPixelsPerTile));
  }
  const float lo = MapMin(), hi = MapMax();
  // Texture columns follow x (TileX), rows run from high z at the top to low z.
  const ScreenPoint corners[4] = {ToSdl(view, {lo, 0, hi}), ToSdl(view, {hi, 0, hi}), ToSdl(view, {hi, 0, lo}),
                                  ToSdl(view, {lo, 0, lo})};
  static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  batch.Use(texture);
  batch.Quad(corners, uv, SDL_Color{255, 255, 255, 255});

  // Grid lines once a tile is big enough on screen to show them without turning to noise.
  float tilePixels = kTileSize * view.PixelsPerUnit();
  if (tilePixels < 14) return;
  Uint8 alpha = static_cast<Uint8>(std::clamp((tilePixels - 14) * 2.0f, 0.0f, 26.0f));
  SDL_Color c{20, 24, 12, alpha};
  batch.Use(nullptr);
  for (int i = 0; i <= kTiles; ++i) {
    float t = lo + static_cast<float>(i) * kTileSize;
    batch.Line(ToSdl(view, {t, 0, lo}), ToSdl(view, {t, 0, hi}), 0.6f, c, c);
    batch.Line(ToSdl(view, {lo, 0, t}), ToSdl(view, {hi, 0, t}), 0.6f, c, c);
  }
}

}  // namespace engine
