#pragma once
// Kinds of buff. Only one buff of a kind below Overlap is in effect on an actor at a time;
// kinds from Overlap (10000) up are never replaced by one another.
#include <cstdint>

enum class BuffType : std::int32_t {
  Officer = 0,
  Overlap = 10000,
};
