#pragma once
// The seeded random source. The same seed gives the same game.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  // An integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // A float in [min, max].
  static float Range(float min, float max);
  static float value();  // [0, 1]

 private:
  static std::uint64_t Next();
};

}  // namespace engine
