/*
 * Draws its numbers from one process-wide 64-bit state that each Next call moves on. Results
 * depend on the order of calls, so one extra draw shifts those after it.
 */
#include "engine/Random.h"

namespace engine {
namespace {
std::uint64_t state = 0x853c49e6748fea9bull;
}

void Random::InitState(std::uint64_t seed) {
  state = seed * 0x9e3779b97f4a7c15ull + 0x853c49e6748fea9bull;
  Next();
}

std::uint64_t Random::Next() {
  // splitmix64: small, fast and good enough for games.
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first because max - min can overflow an int, as from -2000000000 to 2000000000.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
