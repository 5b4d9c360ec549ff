/*
 * Packs a sheet's pixels and sprite list into one byte vector and reads it back. Encode appends
 * values in a fixed order and Decode takes them in that same order through a Reader whose position
 * moves past each one, so a change to either side needs its match in the other. Decode does not
 * unpack the pixels: it hands the compressed block to a single Texture that all the returned
 * sprites share.
 */
#include "engine/pack/SpriteSheetCodec.h"

#include <zstd.h>

#include <cstring>

namespace engine::pack {
namespace {

// Shifting makes the order the same on any host: 0x01020304 goes out as 04 03 02 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutF32(std::vector<std::uint8_t>& out, float f) {
  std::uint32_t v;
  std::memcpy(&v, &f, 4);
  PutU32(out, v);
}

// Keeps a reference, so the vector must outlive it. pos must not pass b.size(), or the subtraction
// in the length checks would wrap round to a huge value.
struct Reader {
  const std::vector<std::uint8_t>& b;
  size_t pos = 0;
  bool U32(std::uint32_t& v) {
    if (b.size() - pos < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[pos++]) << (8 * i);
    return true;
  }
  bool F32(float& f) {
    std::uint32_t v;
    if (!U32(v)) return false;
    std::memcpy(&f, &v, 4);
    return true;
  }
};

constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint32_t kMaxSprites = 1u << 20;

}  // namespace

std::vector<std::uint8_t> SpriteSheetCodec::Encode(const SheetSource& sheet, int compressionLevel) {
  std::vector<std::uint8_t> out;
  PutU32(out, static_cast<std::uint32_t>(sheet.width));
  PutU32(out, static_cast<std::uint32_t>(sheet.height));
  // The bound is zstd's worst case, so the output fits; the buffer is then cut to the n bytes
  // written.
  std::vector<std::uint8_t> packed(ZSTD_compressBound(sheet.rgba.size()));
  size_t n = ZSTD_compress(packed.data(), packed.size(), sheet.rgba.data(), sheet.rgba.size(), compressionLevel);
  packed.resize(ZSTD_isError(n) ? 0 : n);
  PutU32(out, static_cast<std::uint32_t>(packed.size()));
  out.insert(out.end(), packed.begin(), packed.end());
  PutU32(out, static_cast<std::uint32_t>(sheet.sprites.size()));
  for (const Sprite& s : sheet.sprites) {
    PutU32(out, static_cast<std::uint32_t>(s.name.size()));
    out.insert(out.end(), s.name.begin(), s.name.end());
    for (float f : {s.rect.x, s.rect.y, s.rect.width, s.rect.height, s.pivot.x, s.pivot.y, s.pixelsPerUnit}) PutF32(out, f);
  }
  return out;
}

std::optional<std::vector<Sprite>> SpriteSheetCodec::Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  Reader r{bytes};
  std::uint32_t w = 0, h = 0, packedSize = 0, count = 0;
  // The size test must come after the three reads: it compares with what is left past the 12
  // header bytes, so a 100-byte entry allows at most 88.
  if (!r.U32(w) || !r.U32(h) || !r.U32(packedSize) || w > kMaxSide || h > kMaxSide || packedSize > bytes.size() - r.pos) {
    error = "sprite sheet header is damaged";
    return std::nullopt;
  }
  std::vector<std::uint8_t> packed(bytes.begin() + static_cast<long>(r.pos), bytes.begin() + static_cast<long>(r.pos + packedSize));
  r.pos += packedSize;
  auto texture = std::make_shared<const Texture>(static_cast<int>(w), static_cast<int>(h), std::move(packed));
  // The cap has to come before reserve, so that a damaged count cannot ask for a huge allocation.
  if (!r.U32(count) || count > kMaxSprites) {
    error = "sprite sheet list is damaged";
    return std::nullopt;
  }
  std::vector<Sprite> sprites;
  sprites.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    Sprite s;
    std::uint32_t nameLength = 0;
    if (!r.U32(nameLength) || nameLength > bytes.size() - r.pos) {
      error = "sprite sheet list is truncated";
      return std::nullopt;
    }
    s.name.assign(reinterpret_cast<const char*>(bytes.data() + r.pos), nameLength);
    r.pos += nameLength;
    if (!r.F32(s.rect.x) || !r.F32(s.rect.y) || !r.F32(s.rect.width) || !r.F32(s.rect.height) || !r.F32(s.pivot.x) ||
        !r.F32(s.pivot.y) || !r.F32(s.pixelsPerUnit)) {
      error = "sprite sheet list is truncated";
      return std::nullopt;
    }
    s.texture = texture;
    sprites.push_back(std::move(s));
  }
  return sprites;
}

}  // namespace engine::pack
