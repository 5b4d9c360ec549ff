#include "engine/sdl/GroundLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Debug.h"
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

GroundLayer::~GroundLayer() {
  if (cached) SDL_DestroyTexture(cached);
}

bool GroundLayer::Key::operator==(const Key& o) const {
  for (int i = 0; i < 6; ++i)
    if (p[i] != o.p[i]) return false;
  return width == o.width && height == o.height && background.r == o.background.r && background.g == o.background.g &&
         background.b == o.background.b && filter == o.filter;
}

GroundLayer::Key GroundLayer::KeyOf(const CameraView& view, SDL_Color background) {
  Key k;
  const Vector3 points[3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    Vector3 s = view.WorldToScreen(points[i]);
    k.p[i * 2] = s.x;
    k.p[i * 2 + 1] = s.y;
  }
  k.width = view.width;
  k.height = view.height;
  k.background = background;
  k.filter = TextureCache::CurrentScaleMode();
  return k;
}

void GroundLayer::Draw(GeometryBatch& batch, TextureCache& textures, const CameraView& view, SDL_Color background) {
  if (!tried) {
    tried = true;
    Upload(textures);
  }
  if (Refresh(batch, view, background)) {
    batch.Use(cached, SDL_BLENDMODE_NONE);
    const float w = static_cast<float>(view.width), h = static_cast<float>(view.height);
    const ScreenPoint whole[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    batch.Quad(whole, SDL_Color{255, 255, 255, 255});
    return;
  }
  batch.Flush();
  SDL_SetRenderDrawColor(batch.Renderer(), background.r, background.g, background.b, 255);
  SDL_RenderClear(batch.Renderer());
  DrawPieces(batch, view);
}

// Makes sure the cached picture shows this view; false when there is none to copy.
bool GroundLayer::Refresh(GeometryBatch& batch, const CameraView& view, SDL_Color background) {
  if (cacheFailed) return false;
  SDL_Renderer* renderer = batch.Renderer();
  Key key = KeyOf(view, background);
  if (cached && owner == renderer && key == cachedKey) return true;
  int w = 0, h = 0;
  if (cached && (owner != renderer || SDL_QueryTexture(cached, nullptr, nullptr, &w, &h) != 0 || w != view.width ||
                 h != view.height)) {
    SDL_DestroyTexture(cached);
    cached = nullptr;
  }
  if (!cached) {
    owner = renderer;
    cached = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, view.width, view.height);
    if (!cached) {
      Debug::LogWarning(std::string("GroundLayer: no picture of the ground to keep (") + SDL_GetError() +
                        "); it is drawn piece by piece every frame");
      cacheFailed = true;
      return false;
    }
    // Copied pixel for pixel: nearest keeps it exact.
    SDL_SetTextureScaleMode(cached, SDL_ScaleModeNearest);
  }
  batch.Flush();
  SDL_Texture* before = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, cached) != 0) {
    Debug::LogWarning(std::string("GroundLayer: cannot draw into the ground picture (") + SDL_GetError() +
                      "); it is drawn piece by piece every frame");
    SDL_DestroyTexture(cached);
    cached = nullptr;
    cacheFailed = true;
    return false;
  }
  SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, 255);
  SDL_RenderClear(renderer);
  DrawPieces(batch, view);
  batch.Flush();
  SDL_SetRenderTarget(renderer, before);
  cachedKey = key;
  ++redraws;
  return true;
}

void GroundLayer::DrawPieces(GeometryBatch& batch, const CameraView& view) {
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
