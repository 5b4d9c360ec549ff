#pragma once
// The pack file: a small index of named entries followed by their bytes.
//
//   "RHPK"  u32 version  u32 entryCount  u64 indexChecksum
//   entryCount × { u32 nameLength, name, u8 kind, u64 offset, u64 size, u64 checksum }
//   payloads
//
// All numbers little-endian; checksums are FNV-1a 64 of the bytes they cover. Entries are
// sorted by lower-case name, so the same input gives the same file.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::pack {

constexpr char kMagic[4] = {'R', 'H', 'P', 'K'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kMaxEntries = 1u << 20;
constexpr std::uint32_t kMaxNameLength = 1024;

enum class EntryKind : std::uint8_t {
  Template = 1,     // CBOR object tree
  Scene = 2,        // CBOR {"roots": [tree, ...]}
  SpriteSheet = 3,  // atlas + ordered sprites (SpriteSheetCodec)
  Sound = 4,        // WAV bytes
  Font = 5,         // TrueType / OpenType bytes
  Blob = 6,         // plain bytes
};

const char* KindName(EntryKind kind);
bool IsKnownKind(std::uint8_t kind);

std::uint64_t Checksum(const std::uint8_t* data, std::size_t size);

}  // namespace engine::pack
