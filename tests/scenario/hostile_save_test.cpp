// Saved actors and counters that only the world can judge: each save made by our own writer
// from a running game, one value spoiled, then loaded into a new world.
#include "game/GameBoot.h"
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "campaign/GameSaveState.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveCheck.h"
#include "scenario/SaveFolder.h"
#include "scenario/WorldScenario.h"
#include "support/TempDir.h"

namespace {

using SaveData = GameSaveSystem::SaveData;
using ActorInfo = GameSaveSystem::ActorInfo;

// Checks how a load treats values that are well formed but impossible in the world.
// SaveSpoiledAndLoad captures the running game, lets the test change it, writes it with the game's
// writer, then resets the runtime and starts a new world from that save. Tests then look at two
// results: what was logged about the save, through Logged, and what the new world holds, through
// Restored, PlayerInfo or the spawner. Pointers into the old world must not be kept across that
// call.
class HostileSaveScenario : public WorldScenario {
 protected:
  void TearDown() override {
    WorldScenario::TearDown();
    // The capture hook is static and would otherwise hand this test's spoiled game to whatever
    // saves next.
    GameSaveSystem::SetCapture(nullptr);
  }

  // The running game, spoiled, saved by the game's writer and loaded into a new world.
  static bool SaveSpoiledAndLoad(const std::function<void(SaveData&)>& spoil) {
    SaveData game;
    if (!GameSaveState::Capture(game)) return false;
    spoil(game);
    // Makes the writer take the spoiled data instead of the running game. The copy is held by
    // value because the hook outlives this function's local.
    GameSaveSystem::SetCapture([game](SaveData& d) {
      d = game;
      return true;
    });
    if (!GameSaveSystem::SaveGame("hostile")) return false;
    GameSaveState::Install();
    engine::Runtime::Reset();
    // Cleared just before the load, so Logged cannot find a message left by an earlier row.
    engine::Debug::ClearCapture();
    std::string error;
    int loadingFrames = 0;
    return GameBoot::StartWorld("hostile", 1.0f / 30.0f, loadingFrames, error);
  }
  // The actors the load placed (the base is not saved).
  static std::vector<GameActor*> Restored() {
    std::vector<GameActor*> out;
    for (GameActor* a : ActorManager::Instance()->activeActors)
      if (!a->IsBase() && a->gameObject()->activeInHierarchy() && a->CurrHP() > 0) out.push_back(a);
    return out;
  }
  static bool Logged(const std::string& text) {
    for (const auto& entry : engine::Debug::Captured())
      if (entry.text.find("the saved game \"hostile\"") != std::string::npos && entry.text.find(text) != std::string::npos)
        return true;
    return false;
  }

  SaveFolder saves;
};

TEST_F(HostileSaveScenario, SavedActorsAreHeldToTheirKind) {
  struct Row {
    const char* what;
    ActorInfo actor;
    const char* logged;
    // Nothing when the actor is left out; else its level and hit points as the kind allows.
    std::function<bool(GameActor*)> sound;
  };
  // A null pointer turns into an empty function, which the loop below tests as false and reads as
  // "expect no actor".
  auto leftOut = nullptr;
  auto levelWithin = [](GameActor* a) { return a->Level() >= 1 && a->Level() <= a->LevelCount(); };
  // The values are name, level, experience, hit points and the two ground coordinates. Tile 0
  // starts at -25, so -25.6 is just below the grid. A zombie may keep up to three times its HP(),
  // other kinds their HP().
  const Row rows[] = {
      {"off the grid", {"S_Infantry", 1, 0, 200, 1000, 0}, "is off the grid", leftOut},
      {"below the grid", {"S_Infantry", 1, 0, 200, 0, -25.6f}, "is off the grid", leftOut},
      {"level -1", {"S_Infantry", -1, 0, 200, 1, 1}, "Level -1", levelWithin},
      {"level 0", {"S_Infantry", 0, 0, 200, 1, 1}, "Level 0", levelWithin},
      {"level 99", {"S_Infantry", 99, 0, 200, 1, 1}, "Level 99", levelWithin},
      {"level INT_MAX", {"S_Infantry", INT_MAX, 0, 200, 1, 1}, "Level 2147483647", levelWithin},
      {"dead", {"S_Infantry", 1, 0, 0, 1, 1}, "HP 0 is not alive", leftOut},
      {"below dead", {"S_Infantry", 1, 0, INT_MIN, 1, 1}, "HP -2147483648 is not alive", leftOut},
      {"above its maximum", {"S_Infantry", 1, 0, INT_MAX, 1, 1}, "HP 2147483647",
       [](GameActor* a) { return a->CurrHP() == a->HP(); }},
      {"a zombie above its maximum", {"S_Zombie_3", 1, 0, INT_MAX, 2, -3}, "HP 2147483647",
       [](GameActor* a) { return a->CurrHP() == a->HP() * 3; }},
      {"negative experience", {"S_Infantry", 1, -40, 200, 1, 1}, "Exp -40",
       [](GameActor* a) { return a->LevelExp() == 0; }},
      {"a second Command Center", {"S_CommandCenter", 1, 0, 30000, 3, 3}, "base the world already has", leftOut},
  };
  for (const Row& row : rows) {
    // The saved list is replaced by this one actor, so the new world restores one or none and the
    // result belongs to this row.
    ASSERT_TRUE(SaveSpoiledAndLoad([&](SaveData& d) { d.actorInfos = {row.actor}; })) << row.what;
    EXPECT_TRUE(Logged(row.logged)) << row.what;
    std::vector<GameActor*> restored = Restored();
    if (!row.sound) {
      EXPECT_TRUE(restored.empty()) << row.what;
    } else {
      ASSERT_EQ(restored.size(), 1u) << row.what;
      EXPECT_TRUE(row.sound(restored[0])) << row.what;
    }
    // Holds after every row: above all, the saved second Command Center with 30000 hit points must
    // not change the one the world has.
    EXPECT_EQ(GameController::GameCtr->CommandCenter()->CurrHP(), GameController::GameCtr->CommandCenter()->HP());
  }
  // A sound actor passes unremarked.
  ASSERT_TRUE(SaveSpoiledAndLoad([](SaveData& d) { d.actorInfos = {{"S_Infantry", 1, 5, 120, 1, 1}}; }));
  EXPECT_FALSE(Logged(""));
  ASSERT_EQ(Restored().size(), 1u);
  // Damage within the limits is kept as saved, not repaired by the load.
  EXPECT_EQ(Restored()[0]->CurrHP(), 120);
}

TEST_F(HostileSaveScenario, CurrenciesBeyondTheirCapsAreHeldToThem) {
  ASSERT_TRUE(SaveSpoiledAndLoad([](SaveData& d) {
    d.Energy = INT_MAX;
    // One above the cap of a base without storages, so the limit is tested at its edge as well as
    // at INT_MAX.
    d.Metal = 5001;
  }));
  EXPECT_TRUE(Logged("Energy 2147483647"));
  EXPECT_TRUE(Logged("Metal 5001"));
  EXPECT_EQ(PlayerInfo::Instance()->Energy.value(), PlayerInfo::Instance()->MaxEnergy.value());
  EXPECT_EQ(PlayerInfo::Instance()->Metal.value(), PlayerInfo::Instance()->MaxMetal.value());
}

TEST_F(HostileSaveScenario, AHugeStageNeitherHangsNorGrowsWithoutBound) {
  ASSERT_TRUE(SaveSpoiledAndLoad([](SaveData& d) {
    d.stage = 1000000;
    d.spawnTime = 0;
    // Leaves the wave one second to run, so it ends within the two seconds run below.
    d.timer = 1;
  }));
  EXPECT_TRUE(Logged("stage 1000000"));
  EXPECT_EQ(Spawner().stage, SaveCheck::kMaxStage);
  RunUntil(2);  // the wave ends: no overflow of the stage or of the kinds
  // The limit applies to loading; play may still go one stage further. The list of kinds must end
  // at the last kind there is.
  EXPECT_EQ(Spawner().stage, SaveCheck::kMaxStage + 1);
  EXPECT_EQ(Spawner().zombieIndexs.back(), ZombieFactory::kZombieKinds);
  EXPECT_LE(Spawner().SpawnedCount(), 1000);
}

TEST_F(HostileSaveScenario, TheKillCounterStopsAtItsLargestValue) {
  ASSERT_TRUE(SaveSpoiledAndLoad([](SaveData& d) { d.Kill = INT_MAX; }));
  EXPECT_EQ(Kills(), INT_MAX);
  RunUntil(4);
  std::vector<GameActor*> zombies = LiveZombies();
  ASSERT_FALSE(zombies.empty());
  // Large enough to kill whatever hit points the zombie has. Adding 1 to a count of INT_MAX would
  // overflow a signed int, so the counter must stay where it is.
  zombies[0]->Hit(INT_MAX);
  EXPECT_EQ(Kills(), INT_MAX);
}

}  // namespace
