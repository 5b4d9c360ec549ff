#pragma once
// The currency a purchase is paid in: infantry in energy, buildings and machines in metal.
#include <cstdint>

enum class ResourcesType : std::int32_t { Energy = 0, Metal = 1 };
