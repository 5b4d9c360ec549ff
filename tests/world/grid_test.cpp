#include <cmath>
#include <limits>

#include "world/GridFixture.h"

using TileInfo = WorldManager::TileInfo;

namespace {

std::vector<std::pair<int, int>> Coords(const std::vector<TileInfo*>& tiles) {
  std::vector<std::pair<int, int>> out;
  for (TileInfo* t : tiles) out.emplace_back(t->TileX, t->TileY);
  return out;
}

}  // namespace

TEST_F(GridTest, GridIsBuiltAroundTheCentreTile) {
  EXPECT_EQ(WorldManager::WorldMgr, world);
  EXPECT_EQ(world->TileXCount(), 100);
  EXPECT_EQ(world->OffsetX(), 50);
  EXPECT_EQ(world->OffsetY(), 50);
  EXPECT_EQ(Tile(50, 50).PathLevel, 0);
  EXPECT_EQ(Tile(53, 45).PathLevel, 5);
  EXPECT_EQ(Tile(0, 99).PathLevel, 50);
  EXPECT_EQ(Tile(49, 52).centerPosition, (engine::Vector3{-0.5f, 0, 1.0f}));
  EXPECT_EQ(world->GetTileInfo(-1, 0), nullptr);
  EXPECT_EQ(world->GetTileInfo(0, 100), nullptr);

  using C = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Coords(Tile(10, 20).NeighborNodes), (C{{10, 19}, {9, 20}, {11, 20}, {10, 21}, {9, 19}, {11, 19}, {9, 21}, {11, 21}}));
  EXPECT_EQ(Coords(Tile(0, 0).NeighborNodes), (C{{1, 0}, {0, 1}, {1, 1}}));
  EXPECT_EQ(Coords(Tile(99, 50).NeighborNodes), (C{{99, 49}, {98, 50}, {99, 51}, {98, 49}, {98, 51}}));
}

TEST_F(GridTest, WorldPositionsTruncateTowardZero) {
  struct Case {
    float x, z;
    int tileX, tileY;
  } cases[] = {
      {0.3f, -0.3f, 50, 50}, {-0.5f, 0.5f, 49, 51}, {-0.6f, 0, 49, 50}, {0.4f, -0.4f, 50, 50}, {24.9f, -25.0f, 99, 0},
  };
  for (const Case& c : cases) {
    ProbeActor* a = Make("a", 0, 0);
    a->transform().SetPosition({c.x, 0, c.z});
    ASSERT_TRUE(world->AddActor(a, true)) << c.x << "," << c.z;
    EXPECT_EQ(a->TileX, c.tileX) << c.x;
    EXPECT_EQ(a->TileY, c.tileY) << c.z;
    world->RemoveActor(a);
  }
  // A position off the grid, or not a number at all, is refused rather than wrapped.
  for (float bad : {25.0f, -25.6f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    ProbeActor* a = Make("a", 0, 0);
    a->transform().SetPosition({bad, 0, 0});
    EXPECT_FALSE(world->AddActor(a, true)) << bad;
    EXPECT_TRUE(a->Comeout.Empty());
  }
}

TEST_F(GridTest, GroundActorsBlockGroundActorsOnly) {
  ProbeActor* first = Place("first", 40, 40);
  ProbeActor* second = Make("second", 40, 40);
  EXPECT_FALSE(world->IsAddActor(second, 40, 40));
  EXPECT_FALSE(world->AddActor(second, false));
  EXPECT_EQ(Names(Tile(40, 40).actors.ToVector()), (std::vector<std::string>{"first"}));
  EXPECT_TRUE(second->Comeout.Empty());
  EXPECT_EQ(Watchers(40, 40, 0)->size(), 1u);  // only the first one watches

  // Standing again on its own tiles is allowed.
  EXPECT_TRUE(world->IsAddActor(first, 40, 40));
  EXPECT_TRUE(world->AddActor(first, false));
  EXPECT_EQ(Names(Tile(40, 40).actors.ToVector()), (std::vector<std::string>{"first"}));
  EXPECT_EQ(first->Comeout.Count(), 1u);
  EXPECT_EQ(Watchers(40, 40, 0)->size(), 1u);

  // Air and ground never block each other.
  ProbeActor* drone = Make("drone", 40, 40, {.air = true});
  EXPECT_TRUE(world->AddActor(drone, false));
  EXPECT_TRUE(Tile(40, 40).IsAir());
  EXPECT_TRUE(Tile(40, 40).IsBlock());
  ProbeActor* otherDrone = Make("drone2", 40, 40, {.air = true});
  EXPECT_FALSE(world->IsAddActor(otherDrone, 40, 40));
  ProbeActor* walker = Make("walker", 41, 41);
  Place("drone3", 41, 41, {.air = true});
  EXPECT_TRUE(world->AddActor(walker, false));

  // With compulsion only the edges refuse.
  EXPECT_TRUE(world->AddActor(second, true));
  EXPECT_EQ(Names(Tile(40, 40).actors.ToVector()), (std::vector<std::string>{"first", "second"}));
}

TEST_F(GridTest, FootprintsAndTheGridEdge) {
  ActorSpec big{.minX = -1, .maxX = 1, .minY = -1, .maxY = 1};
  ProbeActor* depot = Make("depot", 0, 10, big);
  // Its left column would be at -1.
  EXPECT_FALSE(world->IsAddActor(depot, 0, 10));
  EXPECT_TRUE(world->IsAddActor(depot, 0, 10, {}));  // the group test skips tiles off the grid
  EXPECT_FALSE(world->AddActor(depot, true));
  EXPECT_TRUE(depot->Comeout.Empty());

  depot->transform().SetPosition(world->GetCenterPosition(1, 10));
  ASSERT_TRUE(world->AddActor(depot, true));
  for (int y = 9; y <= 11; ++y)
    for (int x = 0; x <= 2; ++x) EXPECT_TRUE(Tile(x, y).Find(depot)) << x << "," << y;
  EXPECT_EQ(depot->Comeout.Count(), 9u);

  // Moving a group: tiles held by its members are free, others are not; air is not looked at.
  ProbeActor* a = Place("a", 30, 30);
  ProbeActor* b = Place("b", 31, 30);
  ProbeActor* stranger = Place("stranger", 32, 30);
  Place("flyer", 33, 30, {.air = true});
  ActorSpec wide{.minX = 0, .maxX = 1};
  ProbeActor* mover = Make("mover", 30, 30, wide);
  EXPECT_TRUE(world->IsAddActor(mover, 30, 30, {a, b}));
  EXPECT_FALSE(world->IsAddActor(mover, 31, 30, {a, b}));
  EXPECT_TRUE(world->IsAddActor(mover, 31, 30, {a, b, stranger}));
  EXPECT_TRUE(world->IsAddActor(mover, 33, 30, {}));

  // A footprint that covers no tile is refused: it could never leave its watch squares.
  ProbeActor* broken = Make("broken", 60, 60, {.minX = 1, .maxX = 0});
  engine::Debug::SetEcho(false, false);
  EXPECT_FALSE(world->AddActor(broken, true));
  EXPECT_TRUE(engine::Debug::Contains("covers no tile"));
  engine::Debug::SetEcho(false, true);
  EXPECT_EQ(Watchers(60, 60, 0), nullptr);
}

TEST_F(GridTest, ZombieWatchSquaresFollowTheActor) {
  ProbeActor* soldier = Place("soldier", 50, 50);
  ASSERT_NE(Watchers(53, 45, 5), nullptr);
  ASSERT_NE(Watchers(45, 50, 5), nullptr);
  EXPECT_EQ(Names(*Watchers(53, 45, 5)), (std::vector<std::string>{"soldier"}));
  EXPECT_TRUE(Tile(56, 50).zombieObservers.empty());
  EXPECT_EQ(Names(*Watchers(50, 50, 0)), (std::vector<std::string>{"soldier"}));

  // Reach grows with the footprint: three tiles wide reaches 6, two wide still 5.
  struct Case {
    ActorSpec spec;
    int reach;
  } cases[] = {{{.minX = 0, .maxX = 1}, 5}, {{.minX = -1, .maxX = 1, .minY = -1, .maxY = 1}, 6}};
  for (const Case& c : cases) {
    ProbeActor* b = Place("b", 20, 20, c.spec);
    EXPECT_NE(Watchers(20 + c.reach, 20, c.reach), nullptr);
    EXPECT_TRUE(Tile(20 + c.reach + 1, 20).zombieObservers.empty());
    world->RemoveActor(b);
    EXPECT_TRUE(Watchers(20 + c.reach, 20, c.reach)->empty());
  }

  // Moving re-files every entry under the distance from the new anchor.
  soldier->transform().SetPosition(world->GetCenterPosition(52, 50));
  ASSERT_TRUE(world->AddActor(soldier, false));
  EXPECT_TRUE(Watchers(45, 50, 5)->empty());
  EXPECT_EQ(Names(*Watchers(53, 45, 5)), (std::vector<std::string>{"soldier"}));  // still 5 away
  EXPECT_EQ(Names(*Watchers(56, 50, 4)), (std::vector<std::string>{"soldier"}));
  EXPECT_TRUE(Watchers(50, 50, 0)->empty());
  EXPECT_EQ(Watchers(50, 50, 2)->size(), 1u);

  world->RemoveActor(soldier);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      for (auto& [k, list] : Tile(x, y).zombieObservers) EXPECT_TRUE(list.empty()) << x << "," << y << " key " << k;
  EXPECT_EQ(soldier->TileX, 52);  // the anchor is kept

  // Zombies keep no watch square.
  Zombie("z", 10, 10);
  EXPECT_TRUE(Tile(10, 10).zombieObservers.empty());
}

TEST_F(GridTest, RemovingAnUnfiledZombieObserverLeavesAnEmptyList) {
  ProbeActor* a = Make("a", 10, 10);
  a->TileX = 10;
  a->TileY = 10;
  Tile(13, 10).RemoveZombieObserver(a);
  ASSERT_NE(Watchers(13, 10, 3), nullptr);
  EXPECT_TRUE(Watchers(13, 10, 3)->empty());
  EXPECT_EQ(Tile(13, 10).zombieObservers.size(), 1u);
}

TEST_F(GridTest, ObserversHearOfGroundActorsOnTheirSquare) {
  ProbeActor* officer = Place("officer", 50, 50, {.observer = true, .observerRange = 2});
  // Its own square covers itself.
  EXPECT_EQ(officer->seen, (std::vector<std::string>{"enter:officer"}));
  EXPECT_EQ(Tile(52, 48).observers.size(), 1u);
  EXPECT_TRUE(Tile(53, 50).observers.empty());
  officer->seen.clear();

  // One call per covered tile that the square watches; an air actor causes none.
  Place("tank", 51, 50, {.minX = 0, .maxX = 1});  // (51,50) and (52,50), both watched
  Place("truck", 52, 51, {.minX = 0, .maxX = 1});  // (52,51) watched, (53,51) not
  EXPECT_EQ(officer->seen, (std::vector<std::string>{"enter:tank", "enter:tank", "enter:truck"}));
  officer->seen.clear();
  Place("drone", 51, 49, {.air = true});
  EXPECT_TRUE(officer->seen.empty());

  // Leaving is told per tile too, also on the way off the grid.
  officer->seen.clear();
  ProbeActor* marine = Place("marine", 49, 49);
  world->RemoveActor(marine);
  EXPECT_EQ(officer->seen, (std::vector<std::string>{"enter:marine", "exit:marine"}));

  // An observer placed beside actors meets them as its square is filed.
  ProbeActor* second = Place("second", 48, 48, {.observer = true, .observerRange = 1});
  EXPECT_EQ(second->seen, (std::vector<std::string>{"enter:second"}));
  world->RemoveActor(officer);
  EXPECT_TRUE(Tile(52, 48).observers.empty());
  EXPECT_EQ(Tile(48, 48).observers.size(), 1u);
}

TEST_F(GridTest, ComeoutReachesEveryTileOnceWhileTheyUnsubscribe) {
  ProbeActor* hall = Place("hall", 20, 20, {.minX = -1, .maxX = 1, .minY = -1, .maxY = 1});
  ASSERT_EQ(hall->Comeout.Count(), 9u);
  EXPECT_TRUE(hall->CallComeout());
  EXPECT_TRUE(hall->Comeout.Empty());
  for (int y = 19; y <= 21; ++y)
    for (int x = 19; x <= 21; ++x) EXPECT_FALSE(Tile(x, y).Find(hall));
  EXPECT_FALSE(hall->CallComeout());
  // Leaving the tiles is not leaving the watch lists: RemoveActor still takes those back.
  ASSERT_EQ(Watchers(26, 20, 6)->size(), 1u);
  world->RemoveActor(hall);
  EXPECT_TRUE(Watchers(26, 20, 6)->empty());
}

TEST_F(GridTest, SelectionLookupsTakeRowThenColumn) {
  ProbeActor* marine = Place("marine", 30, 70);
  marine->selectedName = "Marine";
  Place("other", 31, 70)->selectedName = "Medic";
  EXPECT_TRUE(world->IsFindName("Marine", 70, 30));
  EXPECT_FALSE(world->IsFindName("Marine", 30, 70));
  EXPECT_EQ(world->GetSelectedActor("Marine", 70, 30), marine);
  EXPECT_EQ(world->GetSelectedActor("Marine", 70, 31), nullptr);
  for (auto [row, col] : {std::pair{-1, 30}, {100, 30}, {70, -1}, {70, 100}}) {
    EXPECT_EQ(world->GetSelectedActor("Marine", row, col), nullptr);
    EXPECT_FALSE(world->IsFindName("Marine", row, col));
  }
}

TEST_F(GridTest, AnActorObjectDestroyedOnTheGridLeavesIt) {
  ProbeActor* soldier = Place("soldier", 50, 50);
  engine::GameObject* object = soldier->gameObject();
  rt().DestroyImmediate(object);
  EXPECT_TRUE(Tile(50, 50).actors.empty());
  EXPECT_TRUE(Watchers(50, 50, 0)->empty());
}

TEST_F(GridTest, ChangeStampGrowsWithEveryChangeWithinReach) {
  // Entering, leaving, and a watch square moving over a tile all count; the stamp of a
  // place far from every change stays as it was.
  std::uint64_t near = world->ChangeStamp(20, 20, 3), far = world->ChangeStamp(80, 80, 3);
  auto grew = [&](const char* what) {
    std::uint64_t now = world->ChangeStamp(20, 20, 3);
    EXPECT_GT(now, near) << what;
    near = now;
  };
  ProbeActor* z = Zombie("z", 23, 17);
  grew("a zombie entering a corner of the square");
  world->RemoveActor(z);
  grew("the zombie leaving");
  ProbeActor* soldier = Place("soldier", 27, 20);  // its watch square reaches (22, 20)
  grew("a watch square laid over the square");
  soldier->transform().SetPosition(world->GetCenterPosition(28, 20));
  ASSERT_TRUE(world->AddActor(soldier, false));
  grew("the watch square moving");
  EXPECT_EQ(world->ChangeStamp(80, 80, 3), far);
  EXPECT_EQ(world->ChangeStamp(20, 20, -1), 0u);
}

TEST_F(GridTest, ResizedGridKeepsEveryActorAtItsWorldPosition) {
  ProbeActor* soldier = Place("soldier", 50, 50);
  ProbeActor* z = Zombie("z", 40, 55);
  world->ResizeGrid(200, 160);
  EXPECT_EQ(world->OffsetX(), 100);
  EXPECT_EQ(world->OffsetY(), 80);
  EXPECT_EQ(Tile(100, 80).PathLevel, 0);
  EXPECT_EQ(soldier->TileX, 100);
  EXPECT_EQ(soldier->TileY, 80);
  EXPECT_EQ(z->TileX, 90);
  EXPECT_EQ(z->TileY, 85);
  EXPECT_TRUE(Tile(90, 85).Find(z));
  // The watch square is filed around the new anchor.
  ASSERT_NE(Watchers(95, 80, 5), nullptr);
  EXPECT_EQ(Names(*Watchers(95, 80, 5)), (std::vector<std::string>{"soldier"}));
  world->RemoveActor(soldier);
  EXPECT_TRUE(Watchers(95, 80, 5)->empty());
}

TEST_F(GridTest, ACrowdedTileKeepsItsOrderOfArrivalAsActorsLeaveAndArrive) {
  // Leaving leaves a gap that walks skip; gaps are closed up as newcomers need the room.
  std::vector<ProbeActor*> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(Zombie("z" + std::to_string(i), 30, 30));
  std::vector<std::string> want;
  for (int i = 0; i < 12; ++i)
    if (i % 3 != 1) want.push_back("z" + std::to_string(i));
  for (int i = 1; i < 12; i += 3) world->RemoveActor(crowd[static_cast<size_t>(i)]);
  EXPECT_EQ(Names(Tile(30, 30).actors.ToVector()), want);
  EXPECT_EQ(Tile(30, 30).actors.size(), want.size());
  EXPECT_EQ(NameOf(Tile(30, 30).actors[2]), "z3");
  // Many more leave and come back: the order is the order of the last arrivals.
  for (int round = 0; round < 5; ++round)
    for (int i = 0; i < 12; i += 2) {
      world->RemoveActor(crowd[static_cast<size_t>(i)]);
      ASSERT_TRUE(world->AddActor(crowd[static_cast<size_t>(i)], true));
    }
  want = {"z3", "z5", "z9", "z11", "z0", "z2", "z4", "z6", "z8", "z10"};
  EXPECT_EQ(Names(Tile(30, 30).actors.ToVector()), want);
  for (ProbeActor* z : crowd) EXPECT_EQ(Tile(30, 30).Find(z), z->gameObject()->name != "z1" && z->gameObject()->name != "z7");
  for (ProbeActor* z : crowd) world->RemoveActor(z);
  EXPECT_TRUE(Tile(30, 30).actors.empty());
  EXPECT_FALSE(Tile(30, 30).IsBlock());
}

// The searches read the dense counts and trust them: after any mix of arrivals, moves and
// departures of every side, on the ground and in the air, with footprints, each tile's count
// of a side is the number of that side in its lists, and a tile counts as blocked exactly
// while its ground list holds someone.
TEST_F(GridTest, TileCountsFollowTheListsThroughChurn) {
  const ActorType sides[] = {ActorType::Player, ActorType::Enemy, ActorType::Mine, ActorType::Neutrality};
  std::vector<ProbeActor*> actors;
  for (int i = 0; i < 40; ++i) {
    ActorSpec spec{.type = sides[i % 4], .air = i % 5 == 0};
    if (i % 7 == 0) spec.maxX = spec.maxY = 1;  // a 2 x 2 footprint
    actors.push_back(Place("a" + std::to_string(i), 40 + i % 6, 40 + i % 5, spec));
  }
  auto check = [&](const char* when) {
    for (int y = 35; y < 55; ++y)
      for (int x = 35; x < 55; ++x) {
        WorldManager::TileInfo& tile = Tile(x, y);
        for (ActorType side : sides)
          for (bool air : {false, true}) {
            int listed = 0;
            for (GridActor* a : air ? tile.airActors : tile.actors) listed += a->ActorType() == side;
            ASSERT_EQ(tile.CountOf(side, air), listed) << when << " at " << x << "," << y;
          }
      }
  };
  check("placed");
  for (int round = 0; round < 6; ++round) {
    for (size_t i = round % 3; i < actors.size(); i += 3) {
      world->RemoveActor(actors[i]);
      actors[i]->transform().SetPosition(world->GetCenterPosition(38 + (static_cast<int>(i) * 7 + round) % 12, 38 + (static_cast<int>(i) + round * 5) % 11));
      ASSERT_TRUE(world->AddActor(actors[i], true));
    }
    check("moved");
  }
  for (ProbeActor* a : actors) world->RemoveActor(a);
  check("all gone");
  for (int y = 35; y < 55; ++y)
    for (int x = 35; x < 55; ++x) EXPECT_FALSE(Tile(x, y).IsBlock()) << x << "," << y;
  // The emptied tiles are free to step on: a zombie walks straight down the rings.
  ProbeActor* centre = Place("centre", 50, 50);
  ProbeActor* zombie = Zombie("zombie", 38, 38);
  engine::Vector3 to;
  for (int step = 1; step <= 11; ++step) {
    ASSERT_TRUE(world->TargetNextPosition(zombie, centre, to)) << step;
    ASSERT_EQ(std::pair(zombie->TileX, zombie->TileY), std::pair(38 + step, 38 + step));
  }
}
