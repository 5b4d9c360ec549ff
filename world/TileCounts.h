#pragma once
// Counts kept for every tile of the grid in dense columns, one number per tile in each: the
// actors of each side on the ground and in the air, all actors on the ground, and the actors
// in the tile's zombie-watch lists. A search reads these before it reads any tile, so a
// crowded map's searches pass over tiles holding nothing they want without touching them,
// and the column a search needs stays in the cache.
#include <array>
#include <cstddef>
#include <vector>

#include "base/ActorType.h"

class TileCounts {
 public:
  static constexpr std::size_t kSides = 4;

  void Reset(std::size_t tiles);
  // Zero for every count of one tile.
  void Clear(std::size_t tile);

  // Actors of the side on the tile, on the ground or in the air; 0 for an unknown side.
  int Of(std::size_t tile, ActorType type, bool air) const {
    auto i = static_cast<std::size_t>(type);
    return i < kSides ? (air ? this->air : ground)[i][tile] : 0;
  }
  int Standing(std::size_t tile) const { return standing[tile]; }
  int Watchers(std::size_t tile) const { return watchers[tile]; }

  // An actor of the side arrived on (change 1) or left (change -1) the tile.
  void Count(std::size_t tile, ActorType type, bool air, int change);
  void Watch(std::size_t tile, int change) { watchers[tile] += change; }

 private:
  std::array<std::vector<int>, kSides> ground, air;
  std::vector<int> standing;  // the length of the tile's ground list
  std::vector<int> watchers;
};
