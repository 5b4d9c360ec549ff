/*
 * Computes small marker, shadow and glow pictures and the large ground map from formulas, pixel by
 * pixel. The markers are drawn in white with their shape in the alpha channel; Radial builds the
 * round ones from a function of distance alone. Ground mixes hash-based noise at several scales
 * into a colour between grass and earth, then scales its brightness. The hashes use fixed seeds,
 * so the map comes out the same each time, and the last one made is kept for later calls.
 */
#include "engine/sdl/Patterns.h"

#include <algorithm>
#include <cmath>

#include "engine/Names.h"

namespace engine {
namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Put(PixelImage& img, int x, int y, float r, float g, float b, float a) {
  size_t i = (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
  img.rgba[i] = Byte(r);
  img.rgba[i + 1] = Byte(g);
  img.rgba[i + 2] = Byte(b);
  img.rgba[i + 3] = Byte(a);
}

PixelImage Blank(int w, int h) {
  PixelImage img;
  img.width = w;
  img.height = h;
  img.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  return img;
}

// Eases from 0 at e0 to 1 at e1, flat at both ends; e0 and e1 must differ. Smooth(0.5, 0.72, 0.61)
// has t = 0.5 and gives 0.5.
float Smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Distance from the centre of a square picture, 0 at the centre and 1 at the middle of an edge.
template <typename Fn>
PixelImage Radial(int size, Fn alphaAt) {
  PixelImage img = Blank(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Measured at pixel centres, which keeps the picture symmetric: with size 64, columns 0 and
      // 63 give -0.984 and 0.984. The corners lie about 1.39 out, so alphaAt must fall to 0 by 1
      // or the square shows.
      float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
      float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
      Put(img, x, y, 1, 1, 1, alphaAt(std::sqrt(dx * dx + dy * dy)));
    }
  return img;
}

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  return static_cast<float>(Hash(x, y, seed) & 0xffffff) / static_cast<float>(0xffffff);
}

// Smooth value noise, period-free, from lattice hashes.
float Noise(float x, float y, std::uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(fx) + 100000);
  auto iy = static_cast<std::uint32_t>(static_cast<std::int32_t>(fy) + 100000);
  float tx = x - fx, ty = y - fy;
  // Easing the fractions makes the slope zero at lattice points, so neighbouring cells meet
  // without a crease.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fractal(float x, float y, std::uint32_t seed) {
  // The weights add up to 1, so the sum stays within 0..1 like Noise itself; separate seeds keep
  // the layers unrelated.
  return Noise(x, y, seed) * 0.55f + Noise(x * 2.1f, y * 2.1f, seed + 1) * 0.3f +
         Noise(x * 4.3f, y * 4.3f, seed + 2) * 0.15f;
}

}  // namespace

Pattern Patterns::FromName(const std::string& name) {
  // The order must match the start of Pattern, as the index is cast to it; the shadows and Glow
  // cannot be named and give Count.
  static const char* names[] = {"White", "Grid", "Ring", "Disc", "Arrow"};
  for (int i = 0; i < 5; ++i)
    if (NamesEqual(name, names[i])) return static_cast<Pattern>(i);
  return Pattern::Count;
}

PixelImage Patterns::Make(Pattern p) {
  switch (p) {
    case Pattern::White: {
      PixelImage img = Blank(4, 4);
      std::fill(img.rgba.begin(), img.rgba.end(), 255);
      return img;
    }
    case Pattern::Grid: {
      // One cell: a bright outline with a faint fill, so a tiled grid shows every tile.
      const int n = 64;
      PixelImage img = Blank(n, n);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          int edge = std::min(std::min(x, n - 1 - x), std::min(y, n - 1 - y));
          float a = edge < 3 ? 0.95f : edge < 5 ? 0.5f : 0.22f;
          Put(img, x, y, 1, 1, 1, a);
        }
      return img;
    }
    case Pattern::Ring:
      return Radial(256, [](float d) {
        float band = std::fabs(d - 0.955f);
        // Full strength up to 0.02 from the centre line and gone at 0.04, so the ring ends at
        // 0.995, just inside the picture. The faint inner fill overlaps the band's inner side,
        // where the sum can come close to 1.05 and is clamped by Byte.
        return (1 - Smooth(0.02f, 0.04f, band)) * 0.95f + (d < 0.94f ? 0.1f * Smooth(0.3f, 0.94f, d) : 0.0f);
      });
    case Pattern::Disc:
      return Radial(128, [](float d) { return 1 - Smooth(0.85f, 1.0f, d); });
    case Pattern::Arrow: {
      const int n = 64;
      PixelImage img = Blank(n, n);
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          float u = (static_cast<float>(x) + 0.5f) / n - 0.5f, v = 1 - (static_cast<float>(y) + 0.5f) / n;  // v up
          bool head = v > 0.5f && std::fabs(u) < (1 - v) * 0.9f;
          bool shaft = v <= 0.5f && v > 0.08f && std::fabs(u) < 0.14f;
          if (head || shaft) Put(img, x, y, 1, 1, 1, 1);
        }
      return img;
    }
    case Pattern::ShadowHard:
      return Radial(64, [](float d) { return 1 - Smooth(0.9f, 0.97f, d); });
    case Pattern::ShadowSoft:
      return Radial(64, [](float d) { return 1 - Smooth(0.1f, 1.0f, d); });
    case Pattern::Glow:
      // Without the max, squaring would turn the negative values past d = 1 into bright corners.
      return Radial(64, [](float d) { return std::pow(std::max(0.0f, 1 - d), 2.0f); });
    case Pattern::Count:
      break;
  }
  return Blank(1, 1);
}

const PixelImage& Patterns::Ground(int tiles, int pixelsPerTile) {
  static PixelImage cached;
  static int cachedTiles = 0, cachedPixels = 0;
  // Only one size is kept: asking for another redraws the picture that earlier references point
  // to.
  if (cachedTiles == tiles && cachedPixels == pixelsPerTile) return cached;
  cachedTiles = tiles;
  cachedPixels = pixelsPerTile;
  const int n = tiles * pixelsPerTile;
  PixelImage img = Blank(n, n);
  const float ppt = static_cast<float>(pixelsPerTile);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      int tx = x / pixelsPerTile, ty = y / pixelsPerTile;
      float fx = static_cast<float>(x) / ppt, fy = static_cast<float>(y) / ppt;  // in tiles
      // Large patches of grass and bare earth, trampled toward the centre where the base stands.
      float patch = Fractal(fx * 0.08f, fy * 0.08f, 7);
      float cx = fx - tiles * 0.5f, cy = fy - tiles * 0.5f;
      float centre = 1 - Smooth(6.0f, 22.0f, std::sqrt(cx * cx + cy * cy));
      // The trampled centre adds up to 0.7, so the middle is at least 70 percent earth whatever
      // the patch noise says.
      float dirt = std::clamp(Smooth(0.5f, 0.72f, patch) + centre * 0.7f, 0.0f, 1.0f);
      float grain = Fractal(fx * 1.7f, fy * 1.7f, 11) - 0.5f;
      float speck = Hash01(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 3) - 0.5f;
      float tileShade = (Hash01(static_cast<std::uint32_t>(tx), static_cast<std::uint32_t>(ty), 5) - 0.5f) * 0.06f;
      // grass (0.27, 0.36, 0.18) and earth (0.40, 0.33, 0.24)
      float r = 0.27f + (0.40f - 0.27f) * dirt, g = 0.36f + (0.33f - 0.36f) * dirt, b = 0.18f + (0.24f - 0.18f) * dirt;
      float k = 1 + grain * 0.22f + speck * 0.07f + tileShade;
      // Each tile gets a soft bevel so the grid reads even when the lines are too thin to see.
      float lx = static_cast<float>(x % pixelsPerTile) / ppt, ly = static_cast<float>(y % pixelsPerTile) / ppt;
      float edge = std::min(std::min(lx, 1 - lx), std::min(ly, 1 - ly));
      // At 16 pixels a tile, halfway down it, the first column has edge 0 and is scaled by 0.78;
      // the last has 0.0625 and keeps about 0.95.
      k *= 1 - 0.22f * (1 - Smooth(0.0f, 0.09f, edge));
      // The edge of the map darkens.
      float border = std::min(std::min(fx, tiles - fx), std::min(fy, tiles - fy));
      // Rises from 0.55 at the rim to full brightness three tiles in.
      k *= 0.55f + 0.45f * Smooth(0.0f, 3.0f, border);
      Put(img, x, y, r * k, g * k, b * k, 1);
    }
  }
  cached = std::move(img);
  return cached;
}

}  // namespace engine
