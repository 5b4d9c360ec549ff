#pragma once
// Pictures: a texture (an atlas page) and sprites, which are named rectangles of it.
// Pixels stay compressed until something draws them, so headless runs never unpack art.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture {
 public:
  Texture(int width, int height, std::vector<std::uint8_t> compressedRgba);
  int width() const { return w; }
  int height() const { return h; }
  // RGBA8 rows from the top; unpacked on first use. Empty if the data was damaged.
  const std::vector<std::uint8_t>& Pixels() const;
  // Renderers cache their own copies by this id.
  std::uint64_t id() const { return textureId; }

 private:
  int w, h;
  std::vector<std::uint8_t> compressed;
  mutable std::vector<std::uint8_t> pixels;
  mutable bool unpacked = false;
  std::uint64_t textureId;
};

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect rect;                          // in texture pixels, from the top-left
  Vector2 pivot{0.5f, 0.5f};          // 0..1 within rect, from the bottom-left
  float pixelsPerUnit = 100;
};

}  // namespace engine
