#include "presentation/AudioClip.h"

#include <cstdint>
#include <vector>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"

namespace {

std::uint32_t ReadU32(const std::vector<std::uint8_t>& b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

bool ChunkIs(const std::vector<std::uint8_t>& b, size_t at, const char* id) {
  return b[at] == id[0] && b[at + 1] == id[1] && b[at + 2] == id[2] && b[at + 3] == id[3];
}

// Seconds of sound in a RIFF/WAVE file: the data chunk's size over the byte rate of its
// format chunk. 0 when the bytes are not such a file.
float WavSeconds(const std::vector<std::uint8_t>& b) {
  if (b.size() < 12 || !ChunkIs(b, 0, "RIFF") || !ChunkIs(b, 8, "WAVE")) return 0;
  std::uint32_t byteRate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = ReadU32(b, at + 4);
    size_t body = at + 8;
    if (ChunkIs(b, at, "fmt ") && size >= 12 && body + 12 <= b.size()) byteRate = ReadU32(b, body + 8);
    if (ChunkIs(b, at, "data")) {
      // A truncated file plays what it holds.
      size_t held = b.size() - body < size ? b.size() - body : size;
      return byteRate > 0 ? static_cast<float>(held) / static_cast<float>(byteRate) : 0;
    }
    at = body + size + (size & 1u);  // chunks are padded to an even length
  }
  return 0;
}

}  // namespace

float AudioClip::Length() const {
  if (length > 0) return length;
  const std::vector<std::uint8_t>* bytes = engine::AssetPacks::LoadBytes(pack, name);
  float seconds = bytes ? WavSeconds(*bytes) : 0;
  if (seconds <= 0) engine::Debug::LogError("AudioClip: no playable clip \"" + name + "\" in pack \"" + pack + "\"");
  return seconds;
}
