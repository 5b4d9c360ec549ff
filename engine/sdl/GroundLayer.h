#pragma once
// The battlefield under everything: the 100 x 100 tile map (tile (50, 50) centred on the
// origin, 0.5 world units a tile) with grass, earth and a soft bevel per tile, plus crisp
// grid lines when the view is close enough for them to read. The map is drawn in square
// pieces of 10 x 10 tiles, each with a small texture of its own: SDL's software rasteriser
// fails on large turned triangles that sample a large texture.
#include <SDL2/SDL_render.h>

#include "engine/CameraMath.h"
#include "engine/sdl/GeometryBatch.h"

namespace engine {

class TextureCache;

class GroundLayer {
 public:
  static constexpr int kTiles = 100;
  static constexpr float kTileSize = 0.5f;
  static constexpr int kPixelsPerTile = 16;
  static constexpr int kChunkTiles = 10;
  static constexpr int kChunks = kTiles / kChunkTiles;

  // Lowest and highest world x (and z) the map covers: tile centres lie at (t - 50) * 0.5.
  static constexpr float MapMin() { return (0 - 50) * kTileSize - kTileSize * 0.5f; }
  static constexpr float MapMax() { return (kTiles - 1 - 50) * kTileSize + kTileSize * 0.5f; }

  void Draw(GeometryBatch& batch, TextureCache& textures, const CameraView& view);

 private:
  void Upload(TextureCache& textures);
  SDL_Texture* chunks[kChunks][kChunks] = {};
  bool tried = false;
};

}  // namespace engine
