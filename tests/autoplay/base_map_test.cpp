#include <set>

#include <gtest/gtest.h>

#include "autoplay/BaseMap.h"

using Tile = BaseMap::Tile;

// Without a world the centre is the game's own, tile (50, 50).
TEST(BaseMap, EveryRingGoesRoundOnceFromTheMiddleOfItsNorthSide) {
  for (int r : {1, 2, 9, 11}) {
    std::vector<Tile> ring = BaseMap::RingTiles(r);
    ASSERT_EQ(ring.size(), static_cast<size_t>(8 * r)) << r;
    EXPECT_EQ(ring.front(), (Tile{50, 50 + r}));
    std::set<Tile> seen(ring.begin(), ring.end());
    EXPECT_EQ(seen.size(), ring.size()) << r;
    for (Tile t : ring) EXPECT_EQ(BaseMap::Ring(t), r);
    // Each tile touches the next one: the ring is walked, not jumped.
    for (size_t i = 0; i + 1 < ring.size(); ++i)
      EXPECT_EQ(std::abs(ring[i].first - ring[i + 1].first) + std::abs(ring[i].second - ring[i + 1].second), 1);
  }
  EXPECT_EQ(BaseMap::RingTiles(0), (std::vector<Tile>{{50, 50}}));
}

TEST(BaseMap, FourSpreadTilesFaceTheFourEdges) {
  std::vector<Tile> four = BaseMap::Spread(9, 4);
  EXPECT_EQ(four, (std::vector<Tile>{{50, 59}, {59, 50}, {50, 41}, {41, 50}}));
  // More than the ring holds gives each tile once.
  EXPECT_EQ(BaseMap::Spread(1, 20).size(), 8u);
  EXPECT_TRUE(BaseMap::Spread(5, 0).empty());
}
