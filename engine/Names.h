#pragma once
// Asset, pack and widget names are matched without regard to letter case.
#include <string>
#include <string_view>

namespace engine {

std::string ToLowerAscii(std::string_view text);
bool NamesEqual(std::string_view a, std::string_view b);

}  // namespace engine
