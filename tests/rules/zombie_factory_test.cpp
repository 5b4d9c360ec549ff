/*
 * Runs the zombie spawner frame by frame on a world grid and checks its wave clock, spawn
 * intervals, choice of kinds and spawn tiles. The fixture writes and loads a small pack in which
 * each zombie kind carries a probe component instead of a real zombie. When the spawner makes a
 * zombie, the probe's Init appends the time, key, place and level to a static list, and the tests
 * read that list. Most tests build the grid and the spawner, overwrite the spawner's public clock
 * fields, and advance it by a chosen number of frames.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "actors/GameActor.h"
#include "engine/AssetPacks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/pack/PackFile.h"
#include "rules/PlayerInfo.h"
#include "campaign/CampaignComponents.h"
#include "campaign/ZombieFactory.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "world/WorldManager.h"

namespace {

// Stands in for a zombie: records how the spawner initialised it.
class SpawnProbe : public engine::ComponentT<SpawnProbe, GameActor> {
 public:
  struct Made {
    double time;
    std::string key;
    engine::Vector3 position;
    engine::Quaternion rotation;
    int level, exp;
  };
  // Shared by all probes, because each spawned zombie has a probe of its own. Entries are in spawn
  // order, so the difference of two neighbouring times is the spawn interval. It outlives a test,
  // hence the clear in SetUp.
  static inline std::vector<Made> made;

  void Init(int level, int exp) override {
    // The transform is read at this moment, so the checks on position and rotation hold only if
    // the spawner places a zombie before it calls Init.
    made.push_back({engine::Time::time(), key, transform().localPosition, transform().localRotation, level, exp});
  }
};

class ZombieFactoryTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    // A fixed seed makes the random kinds and spawn points the same on each run, so the tests on
    // shares cannot fail now and then.
    engine::Random::InitState(7);
    SpawnProbe::made.clear();
    // The templates name their components by these strings, so the types are registered before
    // anything is made from the pack.
    engine::ComponentRegistry::Instance().Register<SpawnProbe>("SpawnProbe");
    RegisterCampaignComponents(engine::ComponentRegistry::Instance());
    engine::AssetPacks::Reset();
    engine::AssetPacks::SetFolder(dir.path().string());
    engine::AssetPacks::Initialize();
    WriteZombiePack();
    // The pack file has to be written before this call.
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow("sactors"));
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    engine::Debug::SetEcho(false, true);
    EngineTest::TearDown();
  }

  void WriteZombiePack() {
    std::vector<engine::pack::Entry> entries;
    for (int n = 1; n <= ZombieFactory::kZombieKinds; ++n) {
      // The JSON library turns a brace list of string-and-value pairs into an object. The
      // additional pair of braces around the component makes it an array with one object in it.
      nlohmann::json tree = {{"name", ZombieFactory::ZombieName(n)}, {"components", {{{"type", "SpawnProbe"}}}}};
      entries.push_back({ZombieFactory::ZombieName(n), engine::pack::EntryKind::Template, nlohmann::json::to_cbor(tree)});
    }
    // A spawner as a scene carries it, with a wave clock of its own.
    nlohmann::json spawner = {
        {"name", "Spawner"},
        {"components", {{{"type", "ZombieFactory"}, {"fields", {{"timer", 30}, {"stage", 3}, {"zombieIndexs", {7, 8}}}}}}}};
    entries.push_back({"Spawner", engine::pack::EntryKind::Template, nlohmann::json::to_cbor(spawner)});
    std::string error;
    ASSERT_TRUE(engine::pack::PackFile::Write(dir / "sactors", entries, error)) << error;
  }

  // The world grid, then the spawner, as the world scene makes them.
  ZombieFactory& MakeWorld() {
    engine::GameObject::Create("World")->AddComponent<WorldManager>();
    return *engine::GameObject::Create("Spawner")->AddComponent<ZombieFactory>();
  }

  // Frames as the game controller runs them: the spawner once per frame.
  static void Run(ZombieFactory& f, int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
      // Step comes first because it sets the frame's length, which MyUpdate then adds to the spawn
      // clock and takes off the wave timer.
      rt().Step(dt);
      f.MyUpdate();
    }
  }

  TempDir dir;
};

}  // namespace

TEST_F(ZombieFactoryTest, NewGameFirstWaveAndBreak) {
  ZombieFactory& f = MakeWorld();
  EXPECT_EQ(ZombieFactory::Instance, &f);
  EXPECT_EQ(f.zombies.size(), 49u);
  EXPECT_EQ(std::count(f.zombies.begin(), f.zombies.end(), nullptr), 0);
  EXPECT_EQ(f.zombieIndexs, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(f.spawnTime, 2.0f);

  // The first wave lasts 120 s. The spawn clock starts at 1 s of a 2 s interval, so zombies come
  // at 1, 3, 5 and so on to 119 s, which makes 60. The remaining 2 s fall into the break.
  Run(f, 3660, 0.033333f);  // 122 s

  ASSERT_EQ(SpawnProbe::made.size(), 60u);
  EXPECT_EQ(f.SpawnedCount(), 60);
  EXPECT_EQ(f.stage, 2);
  EXPECT_TRUE(f.isBreakTime);
  EXPECT_EQ(f.spawnTime, 1.0f);
  EXPECT_EQ(f.zombieIndexs, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_NEAR(f.timer, 130 - 2.0, 0.05);  // the break started about 2 s ago

  // The first at 1 s, then one every 2 s, each a kind of 1 to 5 at level 1 on a spawn point.
  EXPECT_NEAR(SpawnProbe::made[0].time, 1.0, 0.034);
  for (size_t i = 1; i < SpawnProbe::made.size(); ++i)
    EXPECT_NEAR(SpawnProbe::made[i].time - SpawnProbe::made[i - 1].time, 2.0, 0.034) << i;
  WorldManager& world = *WorldManager::WorldMgr;
  for (const auto& m : SpawnProbe::made) {
    // The key is the pack name followed by the template name, so the kind number starts right
    // after this prefix.
    int kind = std::stoi(m.key.substr(std::string("sactorsS_Zombie_").size()));
    EXPECT_TRUE(kind >= 1 && kind <= 5) << m.key;
    EXPECT_EQ(m.level, 1);
    EXPECT_EQ(m.exp, 0);
    EXPECT_EQ(m.rotation, engine::Quaternion::identity());
    int x = world.TileXOf(m.position.x), y = world.TileYOf(m.position.z);
    EXPECT_TRUE(x == 0 || x == 99 || y == 0 || y == 99) << x << "," << y;
    EXPECT_EQ(world.GetCenterPosition(x, y), m.position);
  }

  // Nothing during the rest of the break; the next wave spawns twice as fast.
  Run(f, 128 * 30, 1.0f / 30);
  EXPECT_EQ(SpawnProbe::made.size(), 60u);
  // The wave of stage 2 has an interval of 1 s, so 10 s bring about 10 zombies. One more or less
  // is allowed, because the break does not end exactly on the first of these frames.
  Run(f, 10 * 30, 1.0f / 30);
  EXPECT_FALSE(f.isBreakTime);
  EXPECT_NEAR(static_cast<double>(SpawnProbe::made.size()), 60 + 10, 1);
}

TEST_F(ZombieFactoryTest, LongFrameSpawnsSeveralAndKeepsTheRemainder) {
  ZombieFactory& f = MakeWorld();
  f.spawnTime = 0.5f;
  f.currSpawnTime = 0;
  // 1.3 s hold two intervals of 0.5 s, and the 0.3 s left over stay on the spawn clock.
  Run(f, 1, 1.3f);
  ASSERT_EQ(SpawnProbe::made.size(), 2u);
  EXPECT_NEAR(f.currSpawnTime, 0.3f, 1e-5);
}

TEST_F(ZombieFactoryTest, BreakOvershootCountsOnceTowardTheFirstZombie) {
  ZombieFactory& f = MakeWorld();
  f.isBreakTime = true;
  f.stage = 2;
  f.spawnTime = 1;
  // The frame of 0.5 s overruns the break by 0.3 s. That overrun is the time already spent in the
  // new wave, so it goes on the spawn clock and comes off the 180 s. Adding the whole frame as
  // well would give 0.8.
  f.timer = 0.2f;
  Run(f, 1, 0.5f);  // ends at -0.3
  EXPECT_FALSE(f.isBreakTime);
  EXPECT_NEAR(f.currSpawnTime, 0.3f, 1e-5);
  EXPECT_NEAR(f.timer, 179.7f, 1e-4);
  EXPECT_TRUE(SpawnProbe::made.empty());
  Run(f, 1, 0.7f);  // 1.0 s into the wave
  EXPECT_EQ(SpawnProbe::made.size(), 1u);
}

TEST_F(ZombieFactoryTest, EachWaveEndAddsTheNextKindUpTo49AndSpeedsUp) {
  struct Case {
    int stage;
    int added;
    float interval;
  };
  // The end of wave n adds kind n + 5, held at 49, and sets the interval to 2 / (n + 1). Wave 43
  // adds 48 and gives 2 / 44, about 0.045 s; from wave 44 on the kind stays 49 while the interval
  // goes on shrinking.
  const Case cases[] = {{1, 6, 1.0f}, {2, 7, 2.0f / 3}, {43, 48, 2.0f / 44}, {44, 49, 2.0f / 45},
                        {45, 49, 2.0f / 46}, {46, 49, 2.0f / 47}, {100, 49, 2.0f / 101}};
  ZombieFactory& f = MakeWorld();
  for (const Case& c : cases) {
    f.stage = c.stage;
    f.isBreakTime = false;
    f.timer = 0.01f;
    // Cut down to one kind so that the entry added by the wave's end stands alone beside it.
    f.zombieIndexs = {1};
    Run(f, 1, 0.02f);
    EXPECT_TRUE(f.isBreakTime);
    EXPECT_EQ(f.stage, c.stage + 1);
    EXPECT_EQ(f.zombieIndexs, (std::vector<int>{1, c.added})) << c.stage;
    EXPECT_FLOAT_EQ(f.spawnTime, c.interval) << c.stage;
    EXPECT_EQ(f.timer, 130.0f);  // assigned: the overshoot is dropped
  }
}

TEST_F(ZombieFactoryTest, SpawnPointsGatherAroundTheMiddleOfEachEdge) {
  ZombieFactory& f = MakeWorld();
  std::map<std::pair<int, int>, int> weight;
  // A tile is listed as many times as it weighs, so an even draw from the list is a weighted draw
  // of tiles. Towards the middle the weight is a square: 1 at 26, 576 at 49, 625 at 50. Elsewhere
  // a row's tiles weigh 10 and a column's none. A middle holds 2 × 4900 + 625 = 10,425 entries;
  // the 51 other tiles of a row add 510. Two rows and two columns make 21,870 + 20,850 = 42,720.
  for (const auto& p : f.spawnPoints) ++weight[{p.TileX, p.TileY}];
  EXPECT_EQ(f.spawnPoints.size(), 42720u);
  // The inner parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ((weight[{50, 0}]), 625);
  EXPECT_EQ((weight[{50, 99}]), 625);
  EXPECT_EQ((weight[{49, 0}]), 576);
  EXPECT_EQ((weight[{0, 0}]), 10);
  EXPECT_EQ((weight[{25, 0}]), 10);
  EXPECT_EQ((weight[{26, 99}]), 1);
  EXPECT_EQ((weight[{0, 50}]), 625);
  EXPECT_EQ((weight[{99, 50}]), 625);
  EXPECT_EQ((weight[{0, 26}]), 1);
  for (int y = 1; y < 99; ++y) {
    if (y > 25 && y < 75) continue;
    EXPECT_EQ(weight.count({0, y}), 0u) << y;
    EXPECT_EQ(weight.count({99, y}), 0u) << y;
  }
  for (const auto& [tile, w] : weight) {
    auto [x, y] = tile;
    EXPECT_TRUE(x == 0 || x == 99 || y == 0 || y == 99) << x << "," << y;
  }
  // Each faces from its edge into the map.
  for (const auto& p : f.spawnPoints) {
    engine::Vector3 facing = p.Rotate * engine::Vector3::forward();
    // TileY is tested first because the corners belong to the rows: a zombie at (0, 0) faces along
    // z, not along x.
    engine::Vector3 inward = p.TileY == 0 ? engine::Vector3{0, 0, 1}
                             : p.TileY == 99 ? engine::Vector3{0, 0, -1}
                             : p.TileX == 0 ? engine::Vector3{1, 0, 0}
                                            : engine::Vector3{-1, 0, 0};
    ASSERT_NEAR((facing - inward).Magnitude(), 0, 1e-4) << p.TileX << "," << p.TileY;
  }
}

TEST_F(ZombieFactoryTest, ChoicesFollowTheWeightsOfTheLists) {
  ZombieFactory& f = MakeWorld();
  f.zombieIndexs = {1, 1, 1, 2};
  f.spawnTime = 1.0f / 1024;  // exact binary fractions: no drift in the count
  f.currSpawnTime = 0;
  // 32 frames of 0.125 s are 4 s, and at 1024 zombies a second that is 4096, or 128 in each frame.
  Run(f, 32, 0.125f);
  ASSERT_EQ(SpawnProbe::made.size(), 4096u);
  int kindOne = 0, edgeRows = 0;
  for (const auto& m : SpawnProbe::made) {
    if (m.key == "sactorsS_Zombie_1") ++kindOne;
    int y = WorldManager::WorldMgr->TileYOf(m.position.z);
    if (y == 0 || y == 99) ++edgeRows;
  }
  // With 4096 draws the share scatters by about 0.007, so 0.03 leaves ample room for chance and
  // still tells 3 in 4 from an even choice.
  EXPECT_NEAR(kindOne / 4096.0, 0.75, 0.03);
  EXPECT_NEAR(edgeRows / 4096.0, 21870.0 / 42720, 0.03);  // the two rows hold 21,870 entries
}

TEST_F(ZombieFactoryTest, NothingHappensWhileAWorldLoads) {
  ZombieFactory& f = MakeWorld();
  PlayerInfo::Instance()->IsLodinag = true;
  // 150 s would be enough to end the first wave of 120 s, so clocks that still ran would show in
  // both values.
  Run(f, 300, 0.5f);
  EXPECT_EQ(f.timer, 120.0f);
  EXPECT_EQ(f.currSpawnTime, 1.0f);
  EXPECT_TRUE(SpawnProbe::made.empty());
}

TEST_F(ZombieFactoryTest, LoadedGameWaitsForItsSavedKinds) {
  // Set before the spawner is made, because the choice between a new game and a saved one falls at
  // its creation.
  PlayerInfo::Instance()->LoadGame = "slot";
  ZombieFactory& f = MakeWorld();
  EXPECT_TRUE(f.zombieIndexs.empty());
  EXPECT_EQ(f.spawnTime, 0.5f);
  EXPECT_EQ(f.spawnPoints.size(), 42720u);
}

TEST_F(ZombieFactoryTest, MissingKindIsReportedAndItsTurnPasses) {
  ZombieFactory& f = MakeWorld();
  f.zombieIndexs = {50};
  f.spawnTime = 1;
  f.currSpawnTime = 0;
  // Two turns come due in 2.5 s, and both are used up although no template exists for kind 50. The
  // 0.5 s left over shows that the failed turns are not saved up for later.
  Run(f, 1, 2.5f);
  EXPECT_TRUE(SpawnProbe::made.empty());
  EXPECT_TRUE(engine::Debug::Contains("ActorManager.ActiveActor actor null Name = sactorsS_Zombie_50"));
  EXPECT_NEAR(f.currSpawnTime, 0.5f, 1e-5);
}

TEST_F(ZombieFactoryTest, BrokenClockFromASaveDoesNotFreezeTheGame) {
  ZombieFactory& f = MakeWorld();
  f.stage = 4;
  // Spawning takes spawnTime off currSpawnTime until less than one interval is left. With 0 or -1
  // that would never end, nor with 1e-12, since 1 - 1e-12 is 1 again in float. The checks below
  // also fail on NaN, as its comparisons are false.
  for (float bad : {0.0f, -1.0f, NAN, 1e-12f}) {
    f.spawnTime = bad;
    f.currSpawnTime = 1;
    Run(f, 1, 0.1f);
    EXPECT_GT(f.spawnTime, 0.0f);
    EXPECT_LT(f.currSpawnTime, f.spawnTime);
  }
  EXPECT_TRUE(engine::Debug::Contains("ZombieFactory"));
}

TEST_F(ZombieFactoryTest, SceneTemplateSetsTheClockAndCreationStillStartsANewGame) {
  engine::GameObject::Create("World")->AddComponent<WorldManager>();
  const engine::GameObject* t = engine::AssetPacks::LoadAsset("sactors", "Spawner");
  ASSERT_NE(t, nullptr);
  // The timer and stage of the template survive creation, but its kinds {7, 8} are replaced,
  // because no saved game is named.
  ZombieFactory* f = rt().Instantiate(*t)->GetComponent<ZombieFactory>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(ZombieFactory::Instance, f);
  EXPECT_EQ(f->timer, 30.0f);
  EXPECT_EQ(f->stage, 3);
  EXPECT_EQ(f->zombieIndexs, (std::vector<int>{1, 2, 3, 4, 5}));  // a new game's kinds
  EXPECT_EQ(f->spawnPoints.size(), 42720u);
}

TEST_F(ZombieFactoryTest, InstanceIsClearedWithItsWorld) {
  ZombieFactory& f = MakeWorld();
  // The reference f is dead after this line, so only the static pointer is looked at.
  engine::Runtime::Get().DestroyImmediate(f.gameObject());
  EXPECT_EQ(ZombieFactory::Instance, nullptr);
}
