// Hostile values in saved games that need no world: each saved with our own writer, loaded
// back, and expected to come back in range with one line naming the save, field and value.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "support/EngineTest.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveCheck.h"
#include "campaign/SaveFormat.h"
#include "campaign/SaveFile.h"
#include "support/TempDir.h"

namespace {

using SaveData = GameSaveSystem::SaveData;
// Ordered and equality comparisons with NaN are false, even against itself, so a range check made
// only of less-than and greater-than lets it through. That is why NaN has its own rows beside
// infinity.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A game in its third wave, as the game itself saves one.
SaveData ThirdWave() {
  SaveData d;
  d.Version = 1;
  d.Kill = 120;
  d.Energy = 3000;
  d.Metal = 1500;
  // Stage 3 gives 1 / 1.5, about 0.667 s. The interval in the clamping test is the same
  // expression, so the two floats compare equal exactly.
  d.spawnTime = 1 / (3 * 0.5f);
  d.currSpawnTime = 0.25f;
  d.stage = 3;
  d.currStage = 1;
  d.timer = 95.5f;
  d.zombieCount = 10;
  d.zombieIndexs = {1, 2, 3, 4, 5, 6, 7};
  // These values pass the check as they stand: 600 s is below the 1800 s that an overlong research
  // time is cut to, and 10000 is the price that the price row expects back in place of -5.
  d.Upgrade(UpgradeType::InfantryWeapons) = {600, true, 1, false, true, 10000};
  // The list needs at least this one actor, because the two actor rows below spoil actorInfos[0]
  // and then expect the list to come back empty.
  d.actorInfos = {{"S_Infantry", 1, 10, 250, 1.5f, -2}};
  return d;
}

class SaveCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Read before the path is replaced, so that TearDown can put back the folder that was set
    // before the test.
    previousPath = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.path());
    engine::Debug::SetEcho(false, false);
    StartFreshGameContext();
  }
  void TearDown() override {
    // The capture installed by SaveAndLoad outlives that call and would still hand out the last
    // hostile game to whoever saves next, so it is removed here.
    GameSaveSystem::SetCapture(nullptr);
    StartFreshGameContext();
    engine::Application::SetPersistentDataPath(previousPath);
    engine::Debug::SetEcho(false, true);
  }
  // Saved by the game's writer, loaded by the game's reader.
  static SaveData SaveAndLoad(const SaveData& game) {
    // The game is captured by value because the function stays installed after SaveAndLoad
    // returns; a reference to the parameter could dangle by then.
    GameSaveSystem::SetCapture([game](SaveData& d) {
      d = game;
      return true;
    });
    EXPECT_TRUE(GameSaveSystem::SaveGame("hostile"));
    // Cleared between saving and loading, so the log afterwards holds just what the reader
    // reported. The tests count these lines, and one left over from the save would break the
    // count.
    engine::Debug::ClearCapture();
    auto back = GameSaveSystem::LoadGame("hostile");
    EXPECT_TRUE(back);
    // A failed load has already been recorded by the expectation above. Handing back default data
    // then lets the caller go on to its own checks without reading an empty optional.
    return back.value_or(SaveData{});
  }

  TempDir dir;
  std::filesystem::path previousPath;
};

TEST_F(SaveCheckTest, AGameAsTheGameSavesItComesBackUntouched) {
  EXPECT_EQ(SaveAndLoad(ThirdWave()), ThirdWave());
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(SaveCheckTest, ValuesOutOfRangeAreClampedAndLogged) {
  // One hostile value: spoil puts it into a good game, logged is the piece of text the report must
  // contain, and sound tells whether the loaded game holds the repaired value.
  struct Row {
    const char* what;
    std::function<void(SaveData&)> spoil;
    const char* logged;  // besides the save's name
    std::function<bool(const SaveData&)> sound;
  };
  // A NaN spawnTime has no nearer bound, so it is expected to fall back to the interval of its
  // stage, here about 0.667 s, while infinity goes to kMaxSpawnTime.
  const float interval = 1 / (3 * 0.5f);
  // Out-of-range stages go to the nearer bound: -4 becomes 1 and 1000000 becomes kMaxStage. Lists
  // are filtered: in {0, 1, 50, 2, -7, INT_MAX} four entries lie outside 1 to 49, so the log says
  // 4 kinds and {1, 2} stays. {0, 99} would leave nothing to spawn, so the kinds of stage 3, 1 to
  // 7, take its place. An actor with a NaN or infinite coordinate is dropped, not moved.
  const Row rows[] = {
      {"stage a million", [](SaveData& d) { d.stage = 1000000; }, "stage 1000000",
       [](const SaveData& d) { return d.stage == SaveCheck::kMaxStage; }},
      {"stage INT_MAX", [](SaveData& d) { d.stage = INT_MAX; }, "stage 2147483647",
       [](const SaveData& d) { return d.stage == SaveCheck::kMaxStage; }},
      {"stage 0", [](SaveData& d) { d.stage = 0; }, "stage 0", [](const SaveData& d) { return d.stage == 1; }},
      {"stage negative", [](SaveData& d) { d.stage = -4; }, "stage -4", [](const SaveData& d) { return d.stage == 1; }},
      {"currStage", [](SaveData& d) { d.currStage = INT_MAX; }, "currStage 2147483647",
       [](const SaveData& d) { return d.currStage == SaveCheck::kMaxStage; }},
      {"bossStage", [](SaveData& d) { d.bossStage = -1; }, "bossStage -1",
       [](const SaveData& d) { return d.bossStage == 0; }},
      {"timer nan", [](SaveData& d) { d.timer = kNaN; }, "timer nan", [](const SaveData& d) { return d.timer == 180; }},
      {"timer inf", [](SaveData& d) { d.timer = kInf; }, "timer inf", [](const SaveData& d) { return d.timer == 180; }},
      {"break timer inf",
       [](SaveData& d) {
         // The upper bound of the timer depends on this flag: infinity comes back as 130 during a
         // break, but as 180 in the row above, where a wave is running.
         d.isBreakTime = true;
         d.timer = kInf;
       },
       "timer inf", [](const SaveData& d) { return d.timer == 130; }},
      {"timer -inf", [](SaveData& d) { d.timer = -kInf; }, "timer -inf", [](const SaveData& d) { return d.timer == 0; }},
      {"spawnTime inf", [](SaveData& d) { d.spawnTime = kInf; }, "spawnTime inf",
       [](const SaveData& d) { return d.spawnTime == SaveCheck::kMaxSpawnTime; }},
      {"spawnTime nan", [](SaveData& d) { d.spawnTime = kNaN; }, "spawnTime nan",
       [interval](const SaveData& d) { return d.spawnTime == interval; }},
      {"spawnTime 0", [](SaveData& d) { d.spawnTime = 0; }, "spawnTime 0",
       [](const SaveData& d) { return d.spawnTime > 0; }},
      {"currSpawnTime nan", [](SaveData& d) { d.currSpawnTime = kNaN; }, "currSpawnTime nan",
       [](const SaveData& d) { return d.currSpawnTime == 0; }},
      {"zombie kinds outside 1-49",
       [](SaveData& d) { d.zombieIndexs = {0, 1, 50, 2, -7, INT_MAX}; }, "zombieIndexs holds 4 kinds",
       [](const SaveData& d) { return d.zombieIndexs == std::vector<int>{1, 2}; }},
      {"only bad zombie kinds", [](SaveData& d) { d.zombieIndexs = {0, 99}; }, "zombieIndexs holds no zombie kind",
       [](const SaveData& d) { return d.zombieIndexs == std::vector<int>{1, 2, 3, 4, 5, 6, 7}; }},
      {"zombieCount negative", [](SaveData& d) { d.zombieCount = -5; }, "zombieCount -5",
       [](const SaveData& d) { return d.zombieCount == 0; }},
      {"zombieCount huge", [](SaveData& d) { d.zombieCount = INT_MAX; }, "zombieCount 2147483647",
       [](const SaveData& d) { return d.zombieCount == SaveCheck::kMaxZombieCount; }},
      {"deleteCount negative", [](SaveData& d) { d.deleteCount = INT_MIN; }, "deleteCount -2147483648",
       [](const SaveData& d) { return d.deleteCount == 0; }},
      {"breakCount negative", [](SaveData& d) { d.breakCount = -1; }, "breakCount -1",
       [](const SaveData& d) { return d.breakCount == 0; }},
      {"breakCount huge", [](SaveData& d) { d.breakCount = 5000000; }, "breakCount 5000000",
       [](const SaveData& d) { return d.breakCount == SaveCheck::kMaxStage; }},
      {"totalBreakCount huge", [](SaveData& d) { d.totalBreakCount = INT_MAX; }, "totalBreakCount 2147483647",
       [](const SaveData& d) { return d.totalBreakCount == SaveCheck::kMaxStage; }},
      {"Kill negative", [](SaveData& d) { d.Kill = -1; }, "Kill -1", [](const SaveData& d) { return d.Kill == 0; }},
      {"Energy negative", [](SaveData& d) { d.Energy = INT_MIN; }, "Energy -2147483648",
       [](const SaveData& d) { return d.Energy == 0; }},
      {"Metal negative", [](SaveData& d) { d.Metal = -50; }, "Metal -50",
       [](const SaveData& d) { return d.Metal == 0; }},
      {"research level past its table", [](SaveData& d) { d.Upgrade(UpgradeType::Nemesis).Level = 99; },
       "NemesisInfo.Level 99", [](const SaveData& d) { return d.Upgrade(UpgradeType::Nemesis).Level == 1; }},
      {"research level negative", [](SaveData& d) { d.Upgrade(UpgradeType::InfantryArmor).Level = -3; },
       "InfantryArmorInfo.Level -3",
       [](const SaveData& d) { return d.Upgrade(UpgradeType::InfantryArmor).Level == 0; }},
      {"research time past its duration", [](SaveData& d) { d.Upgrade(UpgradeType::InfantryWeapons).TimeSec = INT_MAX; },
       "InfantryWeaponsInfo.TimeSec 2147483647",
       [](const SaveData& d) { return d.Upgrade(UpgradeType::InfantryWeapons).TimeSec == 1800; }},
      {"research time negative", [](SaveData& d) { d.Upgrade(UpgradeType::InfantryWeapons).TimeSec = -1; },
       "InfantryWeaponsInfo.TimeSec -1",
       [](const SaveData& d) { return d.Upgrade(UpgradeType::InfantryWeapons).TimeSec == 0; }},
      {"research price not in the table", [](SaveData& d) { d.Upgrade(UpgradeType::InfantryWeapons).Money = -5; },
       "InfantryWeaponsInfo.Money -5",
       [](const SaveData& d) { return d.Upgrade(UpgradeType::InfantryWeapons).Money == 10000; }},
      {"actor x nan", [](SaveData& d) { d.actorInfos[0].x = kNaN; }, "at x nan",
       [](const SaveData& d) { return d.actorInfos.empty(); }},
      {"actor z inf", [](SaveData& d) { d.actorInfos[0].z = -kInf; }, "z -inf",
       [](const SaveData& d) { return d.actorInfos.empty(); }},
  };
  for (const Row& row : rows) {
    // Each row starts from a fresh good game, so a single value is wrong at a time and the one log
    // line can be tied to it.
    SaveData game = ThirdWave();
    row.spoil(game);
    SaveData back = SaveAndLoad(game);
    EXPECT_TRUE(row.sound(back)) << row.what;
    const auto& log = engine::Debug::Captured();
    // Must stop the test on a mismatch, since log[0] is read next. Exactly one line also means
    // that repairing a value sets off no second report about a field related to it.
    ASSERT_EQ(log.size(), 1u) << row.what;
    EXPECT_NE(log[0].text.find("the saved game \"hostile\""), std::string::npos) << log[0].text;
    EXPECT_NE(log[0].text.find(row.logged), std::string::npos) << row.what << ": " << log[0].text;
    // Once checked, the game is one the check leaves alone.
    EXPECT_EQ(SaveAndLoad(back), back) << row.what;
  }
}

TEST_F(SaveCheckTest, TheReaderKeepsNoMoreActorsThanTheWriter) {
  // Written by another tool: one actor more than the game's writer keeps.
  SaveData game = ThirdWave();
  game.actorInfos.assign(SaveFormat::kMaxSavedActors + 1, game.actorInfos[0]);
  SaveFormat format(GameSaveSystem::LibraryName());
  std::string error;
  // Graph, EncodeReadable and Replace are called directly instead of SaveGame, so the writer's own
  // limit on actors is not applied and the file really holds 100001 of them.
  auto bytes = format.EncodeReadable(format.Graph(game), error);
  ASSERT_TRUE(bytes) << error;
  ASSERT_TRUE(SaveFile::Replace(GameSaveSystem::GamePath("crowded"), *bytes, error)) << error;
  engine::Debug::ClearCapture();
  auto back = GameSaveSystem::LoadGame("crowded");
  ASSERT_TRUE(back);
  // The surplus is cut off and the game still loads; a crowded save is not refused as a whole.
  EXPECT_EQ(back->actorInfos.size(), SaveFormat::kMaxSavedActors);
  EXPECT_TRUE(engine::Debug::Contains("actorInfos holds 100001 actors, more than the 100000 a saved game holds"));
}

TEST_F(SaveCheckTest, ZombieKindsOfAStageFollowTheWaves) {
  EXPECT_EQ(SaveCheck::KindsOfStage(1), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(SaveCheck::KindsOfStage(3), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  // Stage 47 has 46 ended waves behind it, which add 46 entries to the first five: 51 in all. Wave
  // n adds kind n + 5 up to 49, so wave 44 fills index 48 and waves 45 and 46 append 49 again.
  // Repeats are kept.
  std::vector<int> late = SaveCheck::KindsOfStage(47);
  ASSERT_EQ(late.size(), 51u);
  EXPECT_EQ(late[48], 49);  // the end of wave 44 adds 49
  EXPECT_EQ(late.back(), 49);
}

}  // namespace
