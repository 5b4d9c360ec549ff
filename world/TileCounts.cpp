/*
 * Sizes, zeroes and adjusts the per-tile count columns, which share one tile index; Reset must
 * size them before the other methods index them.
 */
#include "world/TileCounts.h"

void TileCounts::Reset(std::size_t tiles) {
  for (auto* columns : {&ground, &air})
    for (std::vector<int>& column : *columns) column.assign(tiles, 0);
  standing.assign(tiles, 0);
  watchers.assign(tiles, 0);
}

void TileCounts::Clear(std::size_t tile) {
  for (auto* columns : {&ground, &air})
    for (std::vector<int>& column : *columns) column[tile] = 0;
  standing[tile] = 0;
  watchers[tile] = 0;
}

void TileCounts::Count(std::size_t tile, ActorType type, bool isAir, int change) {
  auto i = static_cast<std::size_t>(type);
  // A type beyond the four sides has no column but still counts as standing.
  if (i < kSides) (isAir ? air : ground)[i][tile] += change;
  if (!isAir) standing[tile] += change;
}
