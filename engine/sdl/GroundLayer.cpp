#include "engine/sdl/GroundLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/sdl/Patterns.h"
#include "engine/sdl/TextureCache.h"

namespace engine {
namespace {

ScreenPoint ToSdl(const CameraView& v, Vector3 world) {
  Vector3 s = v.WorldToScreen(world);
  return {s.x, static_cast<float>(v.height) - s.y};
}

}  // namespace

void GroundLayer::Upload(TextureCache& textures) {
  const PixelImage& map = Patterns::Ground(kTiles, kPixelsPerTile);
  const int side = kChunkTiles * kPixelsPerTile;
  PixelImage piece;
  piece.width = piece.height = side;
  piece.rgba.resize(static_cast<size_t>(side) * side * 4);
  for (int cy = 0; cy < kChunks; ++cy)
    for (int cx = 0; cx < kChunks; ++cx) {
      for (int y = 0; y < side; ++y) {
        const std::uint8_t* row = map.rgba.data() + ((static_cast<size_t>(cy * side + y) * map.width) + cx * side) * 4;
        std::copy(row, row + side * 4, piece.rgba.begin() + static_cast<std::ptrdiff_t>(y) * side * 4);
      }
      chunks[cy][cx] = textures.Upload(piece);
    }
}

void GroundLayer::Draw(GeometryBatch& batch, TextureCache& textures, const CameraView& view) {
  if (!tried) {
    tried = true;
    Upload(textures);
  }
  const float lo = MapMin(), hi = MapMax();
  const float step = kChunkTiles * kTileSize;
  static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Neighbouring pieces overlap by about a screen pixel: SDL's software rasteriser leaves
  // pixels along a shared edge to neither triangle, and the dark clear colour would show
  // through as thin seams. The pieces are opaque, so the overlap cannot be seen.
  const float overlap = view.PixelsPerUnit() > 0 ? 1.5f / view.PixelsPerUnit() : 0;
  // Picture columns follow x (TileX); rows run from high z at the top down to low z.
  for (int cy = 0; cy < kChunks; ++cy)
    for (int cx = 0; cx < kChunks; ++cx) {
      float x0 = lo + static_cast<float>(cx) * step - overlap, x1 = x0 + step + 2 * overlap;
      float z1 = hi - static_cast<float>(cy) * step + overlap, z0 = z1 - step - 2 * overlap;
      const ScreenPoint corners[4] = {ToSdl(view, {x0, 0, z1}), ToSdl(view, {x1, 0, z1}), ToSdl(view, {x1, 0, z0}),
                                      ToSdl(view, {x0, 0, z0})};
      batch.Use(chunks[cy][cx], SDL_BLENDMODE_NONE);  // opaque: nothing to blend with
      batch.Quad(corners, uv, SDL_Color{255, 255, 255, 255});
    }

  // Grid lines once a tile is big enough on screen to show them without turning to noise.
  float tilePixels = kTileSize * view.PixelsPerUnit();
  if (tilePixels < 14) return;
  Uint8 alpha = static_cast<Uint8>(std::clamp((tilePixels - 14) * 2.0f, 0.0f, 26.0f));
  SDL_Color c{20, 24, 12, alpha};
  // Only the part of the map in view, in short pieces: a long thin diagonal costs SDL's
  // software rasteriser its whole bounding box.
  float minX = hi, maxX = lo, minZ = hi, maxZ = lo;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
    Ray r = view.ViewportPointToRay(corner);
    if (std::fabs(r.direction.y) < 1e-4f) return;
    Vector3 g = r.GetPoint(-r.origin.y / r.direction.y);
    minX = std::min(minX, g.x), maxX = std::max(maxX, g.x), minZ = std::min(minZ, g.z), maxZ = std::max(maxZ, g.z);
  }
  auto index = [&](float v) { return std::clamp(static_cast<int>(std::floor((v - lo) / kTileSize)), 0, kTiles); };
  const int x0 = index(minX), x1 = index(maxX) + 1, z0 = index(minZ), z1 = index(maxZ) + 1;
  const int piece = 2;  // tiles per piece
  batch.Use(nullptr);
  for (int i = x0; i <= std::min(x1, kTiles); ++i) {
    float x = lo + static_cast<float>(i) * kTileSize;
    for (int j = z0; j < z1 && j < kTiles; j += piece) {
      float za = lo + static_cast<float>(j) * kTileSize, zb = lo + static_cast<float>(std::min(j + piece, kTiles)) * kTileSize;
      batch.Line(ToSdl(view, {x, 0, za}), ToSdl(view, {x, 0, zb}), 0.6f, c, c);
    }
  }
  for (int j = z0; j <= std::min(z1, kTiles); ++j) {
    float z = lo + static_cast<float>(j) * kTileSize;
    for (int i = x0; i < x1 && i < kTiles; i += piece) {
      float xa = lo + static_cast<float>(i) * kTileSize, xb = lo + static_cast<float>(std::min(i + piece, kTiles)) * kTileSize;
      batch.Line(ToSdl(view, {xa, 0, z}), ToSdl(view, {xb, 0, z}), 0.6f, c, c);
    }
  }
}

}  // namespace engine
