#pragma once
// The part of a sprite frame that holds any visible pixel, with one pixel of border kept so
// that smooth filtering still fades out at the same place. Sprite frames leave room around
// their figure; drawing only this part spares the rasteriser those transparent pixels and
// looks the same. Worked out once per frame rectangle and page, then looked up.
#include <cstdint>
#include <unordered_map>

#include "engine/Sprite.h"

namespace engine {

class SpriteTrim {
 public:
  // Frame pixels from the frame's top-left corner; x1 and y1 are one past the last.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
  };
  // The whole frame when the page's pixels cannot be read.
  const Box& Of(const Texture& page, int x, int y, int width, int height);

 private:
  struct Key {
    std::uint64_t page;
    std::uint64_t rect;
    bool operator==(const Key& o) const { return page == o.page && rect == o.rect; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<std::uint64_t>()(k.page * 0x9E3779B97F4A7C15ull ^ k.rect); }
  };
  static Box Measure(const Texture& page, int x, int y, int width, int height);
  std::unordered_map<Key, Box, KeyHash> boxes;
};

}  // namespace engine
