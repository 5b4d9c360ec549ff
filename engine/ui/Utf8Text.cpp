/*
 * Converts between UTF-8 bytes and code points. Decode alone decides how long a character is; Next
 * steps by that length, and counting, offsets and Prev rely on Next, so they agree on the
 * boundaries even in damaged text.
 */
#include "engine/ui/Utf8Text.h"

namespace engine::utf8 {

char32_t Decode(std::string_view s, size_t i, size_t& length) {
  length = 0;
  if (i >= s.size()) return 0;
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  // Set before the checks, so that each failure below reports a length of one byte.
  length = 1;
  if (b0 < 0x80) return b0;
  int extra = (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  // A stray continuation byte, a bad lead byte or a cut-off sequence: one damaged character.
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return 0xFFFD;
  // The mask keeps the lead byte's payload: five, four or three bits for one, two or three extra
  // bytes. E2 82 AC starts as 2, becomes 0x82, then 0x20AC.
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) return 0xFFFD;  // damaged: the lead byte stands alone
    cp = (cp << 6) | (b & 0x3F);
  }
  length = static_cast<size_t>(extra) + 1;
  return cp;
}

size_t Next(std::string_view s, size_t i) {
  if (i >= s.size()) return s.size();
  size_t len = 0;
  Decode(s, i, len);
  return i + (len ? len : 1);
}

size_t Prev(std::string_view s, size_t i) {
  if (i == 0) return 0;
  if (i > s.size()) i = s.size();
  // Walk back over at most three continuation bytes to a lead byte that claims them.
  size_t start = i - 1;
  for (size_t back = 0; back < 3 && start > 0 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80; ++back) --start;
  // The lead byte must reach exactly to i. For 'A' followed by a stray 0x80 and i = 2, Next from 0
  // gives 1, so the stray byte counts alone and the result is 1.
  if (Next(s, start) == i) return start;
  return i - 1;
}

size_t CountCodePoints(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i = Next(s, i)) ++n;
  return n;
}

size_t OffsetOf(std::string_view s, size_t codePoint) {
  size_t i = 0;
  for (size_t n = 0; n < codePoint && i < s.size(); ++n) i = Next(s, i);
  return i;
}

// Picks the shortest form that holds the value: 0xE9 needs two bytes and becomes C3 A9.
void Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace engine::utf8
