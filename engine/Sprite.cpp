/*
 * Gives each texture a process-wide id and decompresses its pixels on the first request, keeping
 * the result for later calls.
 */
#include "engine/Sprite.h"

#include <zstd.h>

#include <atomic>

#include "engine/Debug.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> compressedRgba)
    : w(width), h(height), compressed(std::move(compressedRgba)), textureId(nextTextureId++) {}

const std::vector<std::uint8_t>& Texture::Pixels() const {
  if (unpacked) return pixels;
  // Set before the attempt, so damaged data is logged once and later calls return the emptied
  // vector without retrying.
  unpacked = true;
  size_t expected = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  pixels.resize(expected);
  size_t got = ZSTD_decompress(pixels.data(), expected, compressed.data(), compressed.size());
  if (ZSTD_isError(got) || got != expected) {
    Debug::LogError("texture pixels are damaged");
    pixels.clear();
  }
  return pixels;
}

}  // namespace engine
