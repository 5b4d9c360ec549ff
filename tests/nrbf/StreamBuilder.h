/*
 * Appends the pieces of a stream to one public byte vector in the order of the calls, which chain
 * because each returns the builder. Nothing is checked, so a test can just as well leave out End
 * or give a false id.
 */
#pragma once
// Builds MS-NRBF byte streams by hand, for files no writer of ours would produce.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class StreamBuilder {
 public:
  StreamBuilder& U8(std::uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  StreamBuilder& U8s(std::initializer_list<std::uint8_t> list) {
    bytes.insert(bytes.end(), list);
    return *this;
  }
  StreamBuilder& I32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    // Low byte first whatever the machine: 258 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    return *this;
  }
  // A length-prefixed string.
  StreamBuilder& Str(const std::string& s) {
    std::size_t n = s.size();
    // Seven bits at a time, low group first, with the top bit set while more follow: 200 gives C8
    // 01. An empty string still gets its one zero byte.
    do {
      std::uint8_t group = n & 0x7F;
      n >>= 7;
      bytes.push_back(n ? (group | 0x80) : group);
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  StreamBuilder& Header(std::int32_t rootId = 1) { return U8(0x00).I32(rootId).I32(-1).I32(1).I32(0); }
  StreamBuilder& Library(std::int32_t id, const std::string& name) { return U8(0x0C).I32(id).Str(name); }
  StreamBuilder& End() { return U8(0x0B); }

  std::vector<std::uint8_t> bytes;
};
