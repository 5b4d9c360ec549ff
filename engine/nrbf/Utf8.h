#pragma once
// UTF-8 checks for strings that cross the file boundary.
#include <string_view>

namespace engine::nrbf {

// True for well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or
// code points above U+10FFFF.
bool IsValidUtf8(std::string_view text);

}  // namespace engine::nrbf
