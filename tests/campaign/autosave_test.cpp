// The rolling autosave: its slot names, which slot comes next (a free one first, else the one
// written longest ago, then turn by turn), when a save is due, and that nothing is written
// while autosaves are off or a save fails.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/Autosave.h"
#include "campaign/GameSaveSystem.h"
#include "engine/Application.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

// Lets autosaves run without a game: saves go to a temporary directory and a stub capture supplies
// the data. The enabled flag, save names and capture function are static, so both SetUp and
// TearDown set them.
class AutosaveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    previous = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.path());
    GameSaveSystem::SaveNames() = {};
    GameSaveSystem::SetCapture([this](GameSaveSystem::SaveData& d) {
      // Numbers the captures, so successive saves differ in content.
      d.Kill = ++captures;
      d.stage = 1;
      d.spawnTime = 2;
      return true;
    });
    Autosave::SetEnabled(true);
  }
  void TearDown() override {
    Autosave::SetEnabled(false);
    GameSaveSystem::SetCapture({});
    GameSaveSystem::SaveNames() = {};
    engine::Application::SetPersistentDataPath(previous);
    EngineTest::TearDown();
  }
  // Saves a slot now and dates its file the given hours before the present.
  void SlotWritten(int slot, int hoursAgo) {
    ASSERT_TRUE(GameSaveSystem::SaveGame(Autosave::SlotName(slot)));
    // Dates are set by hand because files saved moments apart would not give a dependable age
    // order.
    std::filesystem::last_write_time(GameSaveSystem::GamePath(Autosave::SlotName(slot)),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
  }
  TempDir dir;
  std::filesystem::path previous;
  int captures = 0;
};

}  // namespace

TEST_F(AutosaveTest, SlotNamesAreTheThreeAutosavesExactly) {
  EXPECT_EQ(Autosave::SlotName(0), "Autosave 1");
  // Indexes start at 0 and names at 1, so index 2 is the last slot.
  EXPECT_EQ(Autosave::SlotName(2), "Autosave 3");
  for (const char* name : {"Autosave 1", "Autosave 2", "Autosave 3"}) EXPECT_TRUE(Autosave::IsSlotName(name)) << name;
  for (const char* name : {"Autosave 4", "Autosave 0", "autosave 1", "Autosave", "Autosave 1 ", "My base"})
    EXPECT_FALSE(Autosave::IsSlotName(name)) << name;
}

TEST_F(AutosaveTest, TheNextSlotIsAFreeOneElseTheOldestThenTheyTakeTurns) {
  struct Case {
    std::vector<std::pair<int, int>> written;  // slot, hours ago
    int next;
  };
  // With slot 0 three hours old and slot 2 one hour old, the free slot 1 wins over the older file.
  // With all three written, the one with the most hours is next.
  const Case cases[] = {
      {{}, 0},
      {{{0, 1}}, 1},
      {{{0, 3}, {2, 1}}, 1},
      {{{0, 1}, {1, 3}, {2, 2}}, 1},
      {{{0, 2}, {1, 1}, {2, 3}}, 2},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < Autosave::kSlots; ++i) GameSaveSystem::DeleteGame(Autosave::SlotName(i));
    for (auto [slot, hours] : c.written) SlotWritten(slot, hours);
    // A new object per case, so that its first choice comes from the files and not from turns
    // already taken.
    Autosave autosave;
    EXPECT_EQ(autosave.NextSlot(), c.next) << "after " << c.written.size() << " slots written";
    // From there the slots take turns, whatever their files' dates.
    std::vector<std::string> slots;
    // Starting at slot 2, the four saves go to Autosave 3, 1, 2 and 3 again.
    for (int i = 0; i < 4; ++i) slots.push_back(autosave.SaveNow(i, 1)->slot);
    EXPECT_EQ(slots, (std::vector<std::string>{Autosave::SlotName(c.next), Autosave::SlotName((c.next + 1) % 3),
                                               Autosave::SlotName((c.next + 2) % 3), Autosave::SlotName(c.next)}));
  }
}

TEST_F(AutosaveTest, ABreakOrFiveMinutesOfPlaySinceTheLastAutosaveMakeOne) {
  Autosave autosave;
  EXPECT_FALSE(autosave.AfterStep(299.9f, false, 1, 1));
  // 299.9 + 0.2 passes the 300 seconds of play.
  auto atFive = autosave.AfterStep(0.2f, false, 2, 1);
  ASSERT_TRUE(atFive && atFive->saved);
  EXPECT_FALSE(autosave.AfterStep(10, false, 3, 1)) << "the count starts again";
  // The break flag makes a save at once, with about 10 seconds counted.
  auto atBreak = autosave.AfterStep(0.1f, true, 4, 2);
  ASSERT_TRUE(atBreak && atBreak->saved);
  // A break restarts the count too: otherwise 10.1 + 299 would be past 300 and save here.
  EXPECT_FALSE(autosave.AfterStep(299, false, 5, 2));
  ASSERT_EQ(autosave.Records().size(), 2u);
  EXPECT_EQ(autosave.Records()[1].slot, "Autosave 2");
  EXPECT_EQ(autosave.Records()[1].frame, 4);
  EXPECT_EQ(autosave.Records()[1].wave, 2);
}

TEST_F(AutosaveTest, OffItWritesNothingAndAFailedSaveIsToldAndNotRecorded) {
  Autosave::SetEnabled(false);
  Autosave autosave;
  // Even a break makes no save while autosaves are off.
  EXPECT_FALSE(autosave.AfterStep(0, true, 1, 2));
  EXPECT_TRUE(GameSaveSystem::SaveNames().names.empty());
  Autosave::SetEnabled(true);
  GameSaveSystem::SetCapture({});  // no game to capture: the save fails
  // A failed save still returns a result naming its slot, so the caller can report it, but it
  // leaves no record and no file.
  auto failed = autosave.SaveNow(2, 2);
  ASSERT_TRUE(failed);
  EXPECT_FALSE(failed->saved);
  EXPECT_EQ(failed->slot, "Autosave 1");
  EXPECT_TRUE(autosave.Records().empty());
  EXPECT_FALSE(std::filesystem::exists(GameSaveSystem::GamePath("Autosave 1")));
}
