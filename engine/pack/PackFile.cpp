/*
 * Packs named entries into one byte layout and takes it apart again: a 20-byte header, an index
 * with one record per entry, then the entries' data, with integers little-endian. Encode builds
 * the bytes and Write puts them on disk; Read loads a file and hands it to Decode. Decode checks
 * the header, the index, the index checksum, then each entry's range and checksum, and the first
 * failure refuses the whole pack. Encode and Decode must keep the same index fields in the same
 * order.
 */
#include "engine/pack/PackFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/FileBytes.h"
#include "engine/Names.h"

namespace engine::pack {
namespace {

void PutU8(std::vector<std::uint8_t>& out, std::uint8_t v) { out.push_back(v); }
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Reads little-endian fields in sequence. A read that does not fit returns false and leaves both
// the position and the output untouched. It holds a reference, so the byte vector must outlive it.
class Cursor {
 public:
  Cursor(const std::vector<std::uint8_t>& bytes, size_t start, size_t end) : bytes(bytes), pos(start), end(end) {}
  // Compares with the bytes left instead of adding n to pos, which could wrap for a huge n. This
  // relies on pos never passing end.
  bool Has(size_t n) const { return end - pos >= n; }
  size_t Position() const { return pos; }
  bool U8(std::uint8_t& v) {
    if (!Has(1)) return false;
    v = bytes[pos++];
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (!Has(4)) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(bytes[pos++]) << (8 * i);
    return true;
  }
  bool U64(std::uint64_t& v) {
    if (!Has(8)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(bytes[pos++]) << (8 * i);
    return true;
  }
  bool Text(size_t n, std::string& out) {
    if (!Has(n)) return false;
    out.assign(reinterpret_cast<const char*>(bytes.data() + pos), n);
    pos += n;
    return true;
  }

 private:
  const std::vector<std::uint8_t>& bytes;
  size_t pos;
  size_t end;
};

// Magic, version, entry count and index checksum.
constexpr size_t kHeaderSize = 4 + 4 + 4 + 8;

}  // namespace

std::vector<std::uint8_t> PackFile::Encode(std::vector<Entry> entries) {
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return ToLowerAscii(a.name) < ToLowerAscii(b.name); });
  size_t indexSize = 0;
  // Must match the fields put into the index below, because data offsets are computed from this
  // size before the index exists. One entry named "abc" takes 4 + 3 + 1 + 24 = 32 bytes, so its
  // data starts at 20 + 32 = 52.
  for (const Entry& e : entries) indexSize += 4 + e.name.size() + 1 + 8 + 8 + 8;
  std::vector<std::uint8_t> index;
  std::uint64_t offset = kHeaderSize + indexSize;
  for (const Entry& e : entries) {
    PutU32(index, static_cast<std::uint32_t>(e.name.size()));
    index.insert(index.end(), e.name.begin(), e.name.end());
    PutU8(index, static_cast<std::uint8_t>(e.kind));
    PutU64(index, offset);
    PutU64(index, e.data.size());
    PutU64(index, Checksum(e.data.data(), e.data.size()));
    offset += e.data.size();
  }
  std::vector<std::uint8_t> out(kMagic, kMagic + 4);
  PutU32(out, kVersion);
  PutU32(out, static_cast<std::uint32_t>(entries.size()));
  PutU64(out, Checksum(index.data(), index.size()));
  out.insert(out.end(), index.begin(), index.end());
  for (const Entry& e : entries) out.insert(out.end(), e.data.begin(), e.data.end());
  return out;
}

bool PackFile::Write(const std::filesystem::path& path, std::vector<Entry> entries, std::string& error) {
  std::vector<std::uint8_t> bytes = Encode(std::move(entries));
  std::error_code ec;
  // A failure here is not reported on its own; a directory that is still missing shows up when the
  // temporary file cannot be written.
  std::filesystem::create_directories(path.parent_path(), ec);
  // The temporary file sits beside the target, so the rename stays within one directory and an
  // existing pack is left alone until then.
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    // The enclosing block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temp.string();
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot replace " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::optional<std::vector<Entry>> PackFile::Decode(const std::vector<std::uint8_t>& bytes, std::string& error) {
  if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    error = "not a pack file";
    return std::nullopt;
  }
  Cursor header(bytes, 4, bytes.size());
  std::uint32_t version = 0, count = 0;
  std::uint64_t indexChecksum = 0;
  // The results can be ignored because the size check above guarantees a full header.
  header.U32(version);
  header.U32(count);
  header.U64(indexChecksum);
  if (version != kVersion) {
    error = "pack version " + std::to_string(version) + " is not " + std::to_string(kVersion);
    return std::nullopt;
  }
  if (count > kMaxEntries) {
    error = "pack claims " + std::to_string(count) + " entries";
    return std::nullopt;
  }
  struct Slot {
    std::string name;
    std::uint8_t kind;
    std::uint64_t offset, size, checksum;
  };
  std::vector<Slot> slots;
  Cursor index(bytes, kHeaderSize, bytes.size());
  for (std::uint32_t i = 0; i < count; ++i) {
    Slot s;
    std::uint32_t nameLength = 0;
    // The tests run left to right in field order, so the name length is capped before the name is
    // copied.
    if (!index.U32(nameLength) || nameLength > kMaxNameLength || !index.Text(nameLength, s.name) ||
        !index.U8(s.kind) || !index.U64(s.offset) || !index.U64(s.size) || !index.U64(s.checksum)) {
      error = "pack index is truncated or damaged";
      return std::nullopt;
    }
    // Checked while still a raw byte, so the cast to EntryKind below only sees known kinds.
    if (!IsKnownKind(s.kind)) {
      error = "entry \"" + s.name + "\" has an unknown kind";
      return std::nullopt;
    }
    slots.push_back(std::move(s));
  }
  // The header stores no index length; where the index ends is known only after all its records
  // are parsed, so its checksum is compared afterwards.
  size_t indexEnd = index.Position();
  if (Checksum(bytes.data() + kHeaderSize, indexEnd - kHeaderSize) != indexChecksum) {
    error = "pack index checksum does not match";
    return std::nullopt;
  }
  std::vector<Entry> entries;
  entries.reserve(slots.size());
  for (Slot& s : slots) {
    // Testing the offset first keeps the subtraction from wrapping. In a 100-byte file, offset 90
    // with size 20 is refused since only 10 bytes remain, while an empty entry at offset 100 is
    // accepted.
    if (s.offset < indexEnd || s.offset > bytes.size() || s.size > bytes.size() - s.offset) {
      error = "entry \"" + s.name + "\" lies outside the file (truncated?)";
      return std::nullopt;
    }
    const std::uint8_t* data = bytes.data() + s.offset;
    if (Checksum(data, s.size) != s.checksum) {
      error = "entry \"" + s.name + "\" is damaged (checksum)";
      return std::nullopt;
    }
    // Copies the data, so the returned entries do not depend on the input buffer.
    entries.push_back({std::move(s.name), static_cast<EntryKind>(s.kind), std::vector<std::uint8_t>(data, data + s.size)});
  }
  return entries;
}

std::optional<std::vector<Entry>> PackFile::Read(const std::filesystem::path& path, std::string& error) {
  auto bytes = ReadRegularFile(path, kMaxReadBytes, error);
  if (!bytes) {
    error = path.string() + " " + error;
    return std::nullopt;
  }
  auto entries = Decode(*bytes, error);
  if (!entries) error = path.string() + ": " + error;
  return entries;
}

}  // namespace engine::pack
