#pragma once
// The battlefield under everything: the 100 x 100 tile map (tile (50, 50) centred on the
// origin, 0.5 world units a tile) with grass, earth and a soft bevel per tile, plus crisp
// grid lines when the view is close enough for them to read. The map is drawn in square
// pieces of 10 x 10 tiles, each with a small texture of its own: SDL's software rasteriser
// fails on large turned triangles that sample a large texture.
// The picture only changes when the camera does, so it is drawn once into a texture of the
// view's size and copied pixel for pixel each frame after that: one opaque copy in place of a
// hundred turned pieces and the grid lines.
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

  GroundLayer() = default;
  ~GroundLayer();
  GroundLayer(const GroundLayer&) = delete;
  GroundLayer& operator=(const GroundLayer&) = delete;

  // Draws the ground over the whole output, which `background` fills beyond the map.
  void Draw(GeometryBatch& batch, TextureCache& textures, const CameraView& view, SDL_Color background);
  // How many times the picture was drawn afresh (a camera that stands still draws it once).
  int Redraws() const { return redraws; }

 private:
  // What decides the picture: where three ground points fall on the screen fixes the whole
  // flat map under an orthographic camera; the output size, clear colour and filtering too.
  struct Key {
    float p[6] = {};
    int width = 0, height = 0;
    SDL_Color background{};
    SDL_ScaleMode filter = SDL_ScaleModeNearest;
    bool operator==(const Key& o) const;
  };
  static Key KeyOf(const CameraView& view, SDL_Color background);
  void Upload(TextureCache& textures);
  void DrawPieces(GeometryBatch& batch, const CameraView& view);
  bool Refresh(GeometryBatch& batch, const CameraView& view, SDL_Color background);
  SDL_Texture* chunks[kChunks][kChunks] = {};
  bool tried = false;
  SDL_Renderer* owner = nullptr;  // the renderer the cached picture belongs to
  SDL_Texture* cached = nullptr;
  bool cacheFailed = false;       // no target textures here: pieces are drawn every frame
  Key cachedKey;
  int redraws = 0;
};

}  // namespace engine
