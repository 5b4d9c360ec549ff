#pragma once
// The bytes of a sprite sheet entry:
//   u32 width, u32 height, u32 compressedSize, zstd(RGBA8 pixels),
//   u32 spriteCount, spriteCount × { u32 nameLength, name, f32 x, y, w, h, pivotX, pivotY, pixelsPerUnit }
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace engine::pack {

struct SheetSource {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4
  std::vector<Sprite> sprites;      // texture left empty
};

class SpriteSheetCodec {
 public:
  static std::vector<std::uint8_t> Encode(const SheetSource& sheet, int compressionLevel = 3);
  static std::optional<std::vector<Sprite>> Decode(const std::vector<std::uint8_t>& bytes, std::string& error);
};

}  // namespace engine::pack
