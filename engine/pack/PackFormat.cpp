/*
 * Names and range-checks entry kinds and hashes byte ranges, with no shared state.
 */
#include "engine/pack/PackFormat.h"

namespace engine::pack {

const char* KindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::Template: return "template";
    case EntryKind::Scene: return "scene";
    case EntryKind::SpriteSheet: return "sprite sheet";
    case EntryKind::Sound: return "sound";
    case EntryKind::Font: return "font";
    case EntryKind::Blob: return "blob";
  }
  return "unknown";
}

// The bounds are EntryKind's first and last values, so they must follow the enum when it grows.
bool IsKnownKind(std::uint8_t kind) { return kind >= 1 && kind <= 6; }

std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::size_t i = 0; i < size; ++i) {
    // FNV-1a mixes the byte in before multiplying; swapping the steps changes every checksum.
    h ^= data[i];
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace engine::pack
