#include "engine/sdl/SpriteTrim.h"

#include <algorithm>

namespace engine {

const SpriteTrim::Box& SpriteTrim::Of(const Texture& page, int x, int y, int width, int height) {
  auto pack = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(v)); };
  Key key{page.id(), pack(x) | pack(y) << 16 | pack(width) << 32 | pack(height) << 48};
  auto it = boxes.find(key);
  if (it == boxes.end()) it = boxes.emplace(key, Measure(page, x, y, width, height)).first;
  return it->second;
}

SpriteTrim::Box SpriteTrim::Measure(const Texture& page, int x, int y, int width, int height) {
  Box whole{0, 0, width, height};
  const auto& px = page.Pixels();
  const int pw = page.width(), ph = page.height();
  if (px.size() != static_cast<size_t>(pw) * static_cast<size_t>(ph) * 4) return whole;
  // Only the part of the frame that lies on the page can hold anything.
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + width, pw), bottom = std::min(y + height, ph);
  Box b{width, height, 0, 0};
  for (int row = top; row < bottom; ++row) {
    const std::uint8_t* p = px.data() + (static_cast<size_t>(row) * pw + left) * 4 + 3;
    for (int col = left; col < right; ++col, p += 4)
      if (*p) {
        b.x0 = std::min(b.x0, col - x), b.x1 = std::max(b.x1, col - x + 1);
        b.y0 = std::min(b.y0, row - y), b.y1 = std::max(b.y1, row - y + 1);
      }
  }
  if (b.Empty()) return Box{};
  // A pixel of border: a smooth sample half a pixel outside the figure still catches it.
  return Box{std::max(b.x0 - 1, 0), std::max(b.y0 - 1, 0), std::min(b.x1 + 1, width), std::min(b.y1 + 1, height)};
}

}  // namespace engine
