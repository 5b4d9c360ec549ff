#pragma once
// Stepping through UTF-8 text one code point at a time (carets, wrapping, measuring).
// Damaged bytes count as one code point each, so no text can stall a loop.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The code point at byte offset i and its length in bytes (at least 1 when i < size).
char32_t Decode(std::string_view s, size_t i, size_t& length);
// Byte offset of the next / previous code point boundary.
size_t Next(std::string_view s, size_t i);
size_t Prev(std::string_view s, size_t i);
size_t CountCodePoints(std::string_view s);
// Byte offset of the n-th code point (the end when there are fewer).
size_t OffsetOf(std::string_view s, size_t codePoint);
void Append(std::string& out, char32_t cp);

}  // namespace engine::utf8
