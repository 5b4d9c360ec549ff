#include <algorithm>
#include <cstdlib>

#include "world/GridFixture.h"

using TileInfo = WorldManager::TileInfo;

class SearchTest : public GridTest {
 protected:
  // Walls on every tile of ring `level` around the centre but the listed gaps.
  void WallRing(int level, const std::vector<std::pair<int, int>>& gaps) {
    for (int y = 50 - level; y <= 50 + level; ++y)
      for (int x = 50 - level; x <= 50 + level; ++x) {
        if (std::max(std::abs(x - 50), std::abs(y - 50)) != level) continue;
        if (std::find(gaps.begin(), gaps.end(), std::pair{x, y}) != gaps.end()) continue;
        Wall(x, y);
      }
  }
};

TEST_F(SearchTest, FindActorScansRingsThenRowsThenColumns) {
  // Range 0 finds nothing, range 1 only the tile itself.
  Zombie("here", 40, 40);
  Zombie("near", 41, 40);
  EXPECT_EQ(world->FindActor(40, 40, ActorType::Enemy, 0), nullptr);
  EXPECT_EQ(NameOf(world->FindActor(40, 40, ActorType::Enemy, 1)), "here");
  EXPECT_EQ(world->FindActor(42, 40, ActorType::Enemy, 1), nullptr);
  EXPECT_EQ(NameOf(world->FindActor(42, 40, ActorType::Enemy, 2)), "near");

  // Equal rings: the smaller row, then the smaller column wins.
  Zombie("right", 62, 58);
  Zombie("left", 58, 58);
  Zombie("lower", 57, 61);
  EXPECT_EQ(NameOf(world->FindActor(60, 60, ActorType::Enemy, 3)), "left");
  EXPECT_EQ(NameOf(world->FindActor(60, 60, ActorType::Enemy, 4)), "left");
  // Only its type counts, and flyers are never seen.
  Place("drone", 20, 20, {.type = ActorType::Enemy, .air = true});
  Place("friend", 20, 21);
  EXPECT_EQ(world->FindActor(20, 20, ActorType::Enemy, 3), nullptr);
  // The rings are clipped at the grid's edge, also when the centre is off the grid.
  Zombie("corner", 0, 0);
  EXPECT_EQ(NameOf(world->FindActor(-3, -3, ActorType::Enemy, 4)), "corner");
  EXPECT_EQ(world->FindActor(-3, -3, ActorType::Enemy, 3), nullptr);
}

TEST_F(SearchTest, FindActorsListsInScanOrderOncePerTile) {
  Place("wide", 51, 50, {.type = ActorType::Enemy, .minX = 0, .maxX = 1});  // (51,50), (52,50)
  Zombie("first", 50, 49);
  Zombie("same", 50, 50);
  Place("mate", 50, 50, {.type = ActorType::Enemy});
  EXPECT_EQ(Names(world->FindActors(50, 50, ActorType::Enemy, 3)),
            (std::vector<std::string>{"same", "mate", "first", "wide", "wide"}));
  EXPECT_TRUE(world->FindActors(50, 50, ActorType::Enemy, 0).empty());
}

TEST_F(SearchTest, MedicPicksTheMostWoundedLivingSoldier) {
  ProbeActor* self = Place("self", 50, 50);
  self->curHP = 1;  // its own tile is never searched
  ProbeActor* thirty = Place("thirty", 51, 50);
  thirty->curHP = 70;
  ProbeActor* fifty = Place("fifty", 48, 52);
  fifty->curHP = 50;
  ProbeActor* tank = Place("tank", 50, 51, {.material = ActorMatrial::iron});
  tank->curHP = 1;
  ProbeActor* zombie = Place("zombie", 49, 50, {.type = ActorType::Enemy});
  zombie->curHP = 1;
  EXPECT_EQ(NameOf(world->MedicFindActor(50, 50, 3)), "fifty");
  EXPECT_EQ(NameOf(world->MedicFindActor(50, 50, 2)), "thirty");  // fifty is on ring 2
  // Among equals the first met in scan order.
  ProbeActor* tie = Place("tie", 50, 49);
  tie->curHP = 50;
  EXPECT_EQ(NameOf(world->MedicFindActor(50, 50, 3)), "tie");
  thirty->curHP = 100;
  fifty->curHP = 100;
  tie->curHP = 100;
  EXPECT_EQ(world->MedicFindActor(50, 50, 5), nullptr);
}

TEST_F(SearchTest, AttackRangeHitsEveryLivingEnemyOnEachTile) {
  ProbeActor* first = Place("first", 50, 50, {.type = ActorType::Enemy, .hp = 10});
  first->destroyTime = 0;
  ProbeActor* second = Place("second", 50, 50, {.type = ActorType::Enemy, .hp = 100});
  ProbeActor* ring1 = Place("ring1", 51, 51, {.type = ActorType::Enemy, .hp = 100});
  ProbeActor* ring2 = Place("ring2", 52, 50, {.type = ActorType::Enemy, .hp = 100});
  ProbeActor* flyer = Place("flyer", 50, 50, {.type = ActorType::Enemy, .air = true, .hp = 100});
  ProbeActor* friendly = Place("friendly", 49, 50, {.hp = 100});
  ProbeActor* wide = Place("wide", 49, 49, {.type = ActorType::Enemy, .minX = -1, .maxX = 0, .hp = 1000});

  // Range 1: the centre tile only; the first dies and leaves, the second is still hit.
  world->AttackRange({0.2f, 0, 0.2f}, 1, ActorType::Enemy, 20);
  EXPECT_EQ(first->destroyed, 1);
  EXPECT_EQ(second->CurrHP(), 80);
  EXPECT_EQ(ring1->CurrHP(), 100);
  EXPECT_EQ(flyer->CurrHP(), 100);
  EXPECT_EQ(Names(Tile(50, 50).actors.ToVector()), (std::vector<std::string>{"second"}));

  // Range 2: no fall-off; a two-tile actor is hit once per tile; friends and flyers are spared.
  world->AttackRange({0, 0, 0}, 2, ActorType::Enemy, 20);
  EXPECT_EQ(second->CurrHP(), 60);
  EXPECT_EQ(ring1->CurrHP(), 80);
  EXPECT_EQ(ring2->CurrHP(), 100);
  EXPECT_EQ(wide->CurrHP(), 980);  // only (49,49) of its two tiles lies in rings 0-1
  world->AttackRange({0, 0, 0}, 3, ActorType::Enemy, 10);
  EXPECT_EQ(wide->CurrHP(), 960);
  EXPECT_EQ(friendly->CurrHP(), 100);
  EXPECT_EQ(flyer->CurrHP(), 100);

  world->AttackRange({0, 0, 0}, 0, ActorType::Enemy, 1000);
  EXPECT_EQ(second->CurrHP(), 50);
  EXPECT_EQ(first->destroyed, 1);  // the dead are not hit again
}

TEST_F(SearchTest, NeighbourTargetsSearchGroundThenAir) {
  ProbeActor* zombie = Zombie("zombie", 30, 30);
  EXPECT_EQ(world->FindTargetNeighbor(zombie, ActorType::Player, true), nullptr);
  Place("underneath", 30, 30);  // its own tile's ground is not searched
  Place("drone", 30, 30, {.air = true});
  Place("drone2", 30, 29, {.air = true});
  EXPECT_EQ(world->FindTargetNeighbor(zombie, ActorType::Player, false), nullptr);
  EXPECT_EQ(NameOf(world->FindTargetNeighbor(zombie, ActorType::Player, true)), "drone");

  // Neighbour order decides: (x, y-1) before (x-1, y) before the diagonals.
  Place("diagonal", 29, 29);
  Place("west", 29, 30);
  EXPECT_EQ(NameOf(world->FindTargetNeighbor(zombie, ActorType::Player, true)), "west");
  Place("north", 30, 29);
  EXPECT_EQ(NameOf(world->FindTargetNeighbor(zombie, ActorType::Player, false)), "north");
  Place("wide", 31, 31, {.minX = -1, .maxX = 0});  // covers (30,31) and (31,31)
  EXPECT_EQ(Names(world->FindTargetNeighbors(zombie, ActorType::Player, false)),
            (std::vector<std::string>{"north", "west", "wide", "diagonal", "wide"}));
  EXPECT_EQ(Names(world->FindTargetNeighbors(zombie, ActorType::Player, true)),
            (std::vector<std::string>{"north", "west", "wide", "diagonal", "wide", "drone2"}));
}

TEST_F(SearchTest, ZombieStepsTowardTheNearestWatcher) {
  ProbeActor* soldier = Place("soldier", 50, 50);
  ProbeActor* zombie = Zombie("zombie", 52, 50);
  engine::Vector3 target;
  EXPECT_TRUE(world->FindNextPosition(zombie, ActorType::Player, 5, false, target));
  // (52,49) is 2/1 away and is taken first; (51,50), 1/0 away, beats it; the diagonals,
  // 1/1 away, are not better than that.
  EXPECT_EQ(zombie->TileX, 51);
  EXPECT_EQ(zombie->TileY, 50);
  EXPECT_EQ(target, Tile(51, 50).centerPosition);
  EXPECT_TRUE(Tile(51, 50).Find(zombie));
  EXPECT_FALSE(Tile(52, 50).Find(zombie));
  EXPECT_EQ(zombie->Comeout.Count(), 1u);
  EXPECT_TRUE(Tile(52, 50).zombieObservers.size() > 0);
  // Beside it now: the neighbour search finds the soldier.
  EXPECT_EQ(world->FindTargetNeighbor(zombie, ActorType::Player, false), soldier);

  // Out of every watch square: no target, nothing moves.
  ProbeActor* far = Zombie("far", 57, 50);
  EXPECT_FALSE(world->FindNextPosition(far, ActorType::Player, 5, false, target));
  EXPECT_EQ(far->TileX, 57);
  // Flyers are chased only by zombies that can hit them; the nearest key comes first.
  Place("drone", 10, 10, {.air = true});
  Place("marine", 14, 10);
  ProbeActor* z2 = Zombie("z2", 11, 13);
  EXPECT_TRUE(world->FindNextPosition(z2, ActorType::Player, 5, false, target));
  EXPECT_EQ(std::pair(z2->TileX, z2->TileY), std::pair(12, 12));  // toward the marine at (14,10)
  ProbeActor* z3 = Zombie("z3", 11, 14);
  EXPECT_TRUE(world->FindNextPosition(z3, ActorType::Player, 5, true, target));
  EXPECT_EQ(std::pair(z3->TileX, z3->TileY), std::pair(10, 13));  // toward the drone at (10,10)
}

TEST_F(SearchTest, ZombieWithEveryNeighbourBlockedDoesNotStep) {
  Place("soldier", 50, 50);
  ProbeActor* zombie = Zombie("zombie", 53, 50);
  for (TileInfo* n : Tile(53, 50).NeighborNodes) Wall(n->TileX, n->TileY);
  engine::Vector3 target{9, 9, 9};
  EXPECT_FALSE(world->FindNextPosition(zombie, ActorType::Player, 5, false, target));
  EXPECT_EQ(target, (engine::Vector3{9, 9, 9}));
  EXPECT_TRUE(Tile(53, 50).Find(zombie));
}

TEST_F(SearchTest, ZombieWalksDownThePathLevels) {
  ProbeActor* centre = Place("cc", 50, 50, {.minX = -1, .maxX = 1, .minY = -1, .maxY = 1});
  engine::Vector3 target;
  // Not on the centre tile: no way to it.
  ProbeActor* elsewhere = Place("elsewhere", 20, 20);
  ProbeActor* zombie = Zombie("zombie", 50, 70);
  EXPECT_FALSE(world->TargetNextPosition(zombie, elsewhere, target));
  EXPECT_EQ(zombie->TileY, 70);

  EXPECT_TRUE(world->TargetNextPosition(zombie, centre, target));
  EXPECT_EQ(std::pair(zombie->TileX, zombie->TileY), std::pair(50, 69));  // (x, y-1) is first
  ProbeActor* diagonal = Zombie("diag", 70, 70);
  EXPECT_TRUE(world->TargetNextPosition(diagonal, centre, target));
  EXPECT_EQ(std::pair(diagonal->TileX, diagonal->TileY), std::pair(69, 69));  // the first inward one
}

TEST_F(SearchTest, BlockedInwardStepsGoSidewaysTowardAGap) {
  ProbeActor* centre = Place("cc", 50, 50);
  // Ring 9 walled but for a gap at (52, 41): a zombie at (50, 40) on ring 10 has all three
  // inward neighbours walled.
  WallRing(9, {{52, 41}});
  ProbeActor* zombie = Zombie("zombie", 50, 40);
  engine::Vector3 target;
  EXPECT_TRUE(world->TargetNextPosition(zombie, centre, target));
  EXPECT_EQ(std::pair(zombie->TileX, zombie->TileY), std::pair(51, 40));  // one step along ring 10
  EXPECT_TRUE(world->TargetNextPosition(zombie, centre, target));
  EXPECT_EQ(std::pair(zombie->TileX, zombie->TileY), std::pair(52, 41));  // through the gap

  // Without a gap within two sideways moves: the last unblocked sideways neighbour.
  // From the corner (40,60) both (40,59) and (41,60) lie along ring 10; the later one is kept.
  ProbeActor* lost = Zombie("lost", 40, 60);
  EXPECT_TRUE(world->TargetNextPosition(lost, centre, target));
  EXPECT_EQ(std::pair(lost->TileX, lost->TileY), std::pair(41, 60));
}

TEST_F(SearchTest, PathLevelCostsPreferFewerSidewaysMoves) {
  // Around (50, 40) on ring 10, ring 9 walled except at (53, 41) and (52, 41).
  WallRing(9, {{53, 41}});
  auto twoAway = world->FindPathLevel(&Tile(50, 40), 9, 2);
  ASSERT_TRUE(twoAway);
  EXPECT_EQ(twoAway->Item2(), 6);
  EXPECT_EQ(std::pair(twoAway->Item1()->TileX, twoAway->Item1()->TileY), std::pair(51, 40));
  auto oneAway = world->FindPathLevel(&Tile(51, 40), 9, 2);
  ASSERT_TRUE(oneAway);
  EXPECT_EQ(oneAway->Item2(), 5);
  auto inward = world->FindPathLevel(&Tile(53, 40), 9, 2);
  ASSERT_TRUE(inward);
  EXPECT_EQ(inward->Item2(), 3);
  EXPECT_FALSE(world->FindPathLevel(&Tile(46, 40), 9, 2));
}

TEST_F(SearchTest, ZombieSurroundedOnAllSidesStaysPut) {
  ProbeActor* centre = Place("cc", 50, 50);
  ProbeActor* zombie = Zombie("zombie", 50, 40);
  for (TileInfo* n : Tile(50, 40).NeighborNodes) Wall(n->TileX, n->TileY);
  engine::Vector3 target{1, 2, 3};
  EXPECT_FALSE(world->TargetNextPosition(zombie, centre, target));
  EXPECT_EQ(target, (engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(Tile(50, 40).Find(zombie));
}

TEST_F(SearchTest, NonEnemyMovedByAStepKeepsItsWatchSquareInStep) {
  ProbeActor* centre = Place("cc", 50, 50);
  ProbeActor* walker = Place("walker", 50, 60);
  engine::Vector3 target;
  ASSERT_TRUE(world->TargetNextPosition(walker, centre, target));
  EXPECT_EQ(walker->TileY, 59);
  EXPECT_EQ(Watchers(50, 54, 5)->size(), 1u);
  EXPECT_TRUE(Watchers(50, 65, 5)->empty());
  world->RemoveActor(walker);
  EXPECT_TRUE(Watchers(50, 54, 5)->empty());
  EXPECT_TRUE(Watchers(50, 59, 0)->empty());
}

// A tile's watch lists empty and fill again as the last watcher leaves and another comes: a
// zombie there walks only while someone watches it.
TEST_F(SearchTest, ZombieStepsAgainOnceANewWatcherArrives) {
  ProbeActor* zombie = Zombie("zombie", 52, 50);
  ProbeActor* soldier = Place("soldier", 50, 50);
  world->RemoveActor(soldier);
  engine::Vector3 target;
  EXPECT_FALSE(world->FindNextPosition(zombie, ActorType::Player, 5, false, target));
  EXPECT_EQ(zombie->TileX, 52);
  ProbeActor* medic = Place("medic", 52, 47);
  EXPECT_TRUE(world->FindNextPosition(zombie, ActorType::Player, 5, false, target));
  EXPECT_EQ(std::pair(zombie->TileX, zombie->TileY), std::pair(52, 49));
  world->RemoveActor(medic);
  EXPECT_FALSE(world->FindNextPosition(zombie, ActorType::Player, 5, false, target));
}
