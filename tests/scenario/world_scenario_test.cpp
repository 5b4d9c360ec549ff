/*
 * Plays the game world through simulated time and checks how zombies arrive, walk to the centre,
 * die and get counted. The tests move the clock with RunUntil or by stepping the runtime 30 times
 * a second, then read the spawner, the live zombies or the kill count. Time only runs forward
 * within a test, so its checks follow the game clock. Tests that need mines or soldiers place them
 * through ScenarioFile before the first step.
 */
#include <map>
#include <set>

#include "game/ScenarioFile.h"
#include "scenario/WorldScenario.h"
#include "world/WorldManager.h"

TEST_F(WorldScenario, FirstZombieAtOneSecondThenOneEveryTwo) {
  RunUntil(0.9);
  EXPECT_EQ(Spawner().SpawnedCount(), 0);
  RunUntil(1.1);
  EXPECT_EQ(Spawner().SpawnedCount(), 1);
  RunUntil(2.9);
  EXPECT_EQ(Spawner().SpawnedCount(), 1);
  RunUntil(3.1);
  EXPECT_EQ(Spawner().SpawnedCount(), 2);
  // Spawns fall at 1, 3, 5 and so on up to 21 seconds: (21 - 1) / 2 + 1 = 11.
  RunUntil(21.1);
  EXPECT_EQ(Spawner().SpawnedCount(), 11);
}

TEST_F(WorldScenario, ZombiesWalkRingByRingToTheCentreAndAttackWhatStandsThere) {
  RunUntil(1.1);
  std::vector<GameActor*> first = LiveZombies();
  ASSERT_EQ(first.size(), 1u);
  GameActor* z = first[0];
  int ring = Ring(z);
  EXPECT_GE(ring, 40);  // it comes from the edge of the map
  int fullHp = CommandCenter()->CurrHP();
  // Never steps outward, and gets to the Command Center (3x3 around the centre).
  for (int i = 0; i < 30 * 120 && Ring(z) > 2; ++i) {
    rt().Step(1.0f / 30.0f);
    ASSERT_LE(Ring(z), ring);
    ring = Ring(z);
  }
  // The 3x3 building fills rings 0 and 1, so ring 2 touches it. The loop also gives up after 120
  // s, and a zombie still on its way then fails here.
  EXPECT_LE(Ring(z), 2);
  RunUntil(GameTime() + 10);
  EXPECT_LT(CommandCenter()->CurrHP(), fullHp);
}

TEST_F(WorldScenario, ABlockingRingMakesZombiesWalkSidewaysToTheGap) {
  // A ring of mines at ring 8 with a single gap on the south side.
  const int r = 8;
  std::set<std::pair<int, int>> gap = {{50, 50 - r}};
  nlohmann::json scenario = nlohmann::json::array();
  // The outline of the square from 42 to 58 on both axes has 4 * 16 = 64 tiles; without the gap at
  // (50, 42) that makes 63 mines.
  for (int x = 50 - r; x <= 50 + r; ++x)
    for (int y = 50 - r; y <= 50 + r; ++y)
      if ((std::abs(x - 50) == r || std::abs(y - 50) == r) && !gap.count({x, y}))
        scenario.push_back({{"template", "S_Mine"}, {"tileX", x}, {"tileY", y}});
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(scenario, error)) << error;

  // Every zombie that gets inside went through the gap.
  std::map<GameActor*, std::pair<int, int>> lastOutside;
  bool someoneInside = false;
  for (int i = 0; i < 30 * 110; ++i) {
    rt().Step(1.0f / 30.0f);
    for (GameActor* z : LiveZombies()) {
      if (Ring(z) >= r) {
        lastOutside[z] = {z->TileX, z->TileY};
      } else if (lastOutside.count(z)) {
        EXPECT_TRUE(gap.count(lastOutside[z])) << "came in at " << lastOutside[z].first << "," << lastOutside[z].second;
        // Forgetting the tile makes each entry count once: the same object is checked again only
        // after it was seen outside again.
        lastOutside.erase(z);
        someoneInside = true;
      }
    }
  }
  EXPECT_TRUE(someoneInside);
}

TEST_F(WorldScenario, ADefenderKillsZombiesAndEachDeathCountsOnce) {
  nlohmann::json scenario = nlohmann::json::array();
  for (int i = 0; i < 8; ++i)
    scenario.push_back({{"template", "S_Infantry"}, {"tileX", 47 + i}, {"tileY", 46}, {"level", 1}});
  for (int i = 0; i < 8; ++i)
    scenario.push_back({{"template", "S_Infantry"}, {"tileX", 47 + i}, {"tileY", 54}, {"level", 1}});
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(scenario, error)) << error;

  // Count deaths as they happen: a zombie seen alive that is then dead or gone back.
  std::set<GameActor*> alive;
  int deaths = 0;
  for (int i = 0; i < 30 * 100; ++i) {
    rt().Step(1.0f / 30.0f);
    std::set<GameActor*> now;
    for (GameActor* z : LiveZombies()) now.insert(z);
    for (GameActor* z : alive)
      if (!now.count(z)) ++deaths;
    alive = now;
  }
  // Without this, a run with no deaths would pass the next check as 0 == 0.
  EXPECT_GT(Kills(), 0);
  EXPECT_EQ(Kills(), deaths);
}

TEST_F(WorldScenario, AWaveEndsAt120SecondsTheBreakLasts130AndTheNextWaveIsTwiceAsFast) {
  const float dt = 0.05f;
  RunUntil(119.9, dt);
  EXPECT_EQ(Spawner().stage, 1);
  EXPECT_FALSE(Spawner().isBreakTime);
  RunUntil(120.1, dt);
  EXPECT_TRUE(Spawner().isBreakTime);
  int atBreak = Spawner().SpawnedCount();
  // One every two seconds from 1 to 119 s makes 60.
  EXPECT_EQ(atBreak, 60);
  RunUntil(249.9, dt);
  EXPECT_TRUE(Spawner().isBreakTime);
  EXPECT_EQ(Spawner().SpawnedCount(), atBreak);
  RunUntil(250.1, dt);
  EXPECT_FALSE(Spawner().isBreakTime);
  EXPECT_EQ(Spawner().stage, 2);
  int start = Spawner().SpawnedCount();
  RunUntil(270.1, dt);
  EXPECT_NEAR(Spawner().SpawnedCount() - start, 20, 1);  // one a second now
}
