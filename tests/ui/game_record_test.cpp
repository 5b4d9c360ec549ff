// What tells a game: the player's best in the settings file (only its own key touched), the
// end window's figures beside the best, and the save rows' date, wave and kills.
#include <regex>

#include "GuiFixture.h"
#include "campaign/GameEnd.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/PlayerBest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/PlayerInfo.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_Extinction.h"
#include "ui/Window_LoadGame.h"

namespace {

// These tests play whole games through the record, end-window and save-list code, using a
// temporary settings folder in place of the player's. SetUp points the application at that folder
// and empties the process-wide state: kills, the ended game and the list of save names. A test
// then writes files or sets the player's state, calls the code or opens a window, and reads back
// the JSON or the shown text. TearDown undoes the shared state before the base fixture closes
// down, so nothing leaks into the next test.
class GameRecordTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    engine::Application::SetConfigPath(config.path());
    PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::English);
    PlayerInfo::Instance()->Kill.value(0);
    GameEnd::Reset();
    GameSaveSystem::SaveNames() = {};
  }
  void TearDown() override {
    GameEnd::Reset();
    GameSaveSystem::SaveNames() = {};
    GameSaveSystem::SetCapture(nullptr);
    engine::Application::SetConfigPath({});
    GuiTest::TearDown();
  }
  // Parsing with exceptions turned off gives a discarded value for a broken file, so a bad file
  // fails an expectation instead of throwing out of the test.
  nlohmann::json Settings() const {
    std::ifstream in(config / "settings.json");
    return nlohmann::json::parse(in, nullptr, false);
  }
  // The fallback text makes a renamed or missing widget show up in the failed comparison instead
  // of crashing on a null pointer.
  static std::string RowInfo(const SaveListWindow* w, size_t row) {
    engine::Transform* t = WindowBase::FindChildByTreePath(&w->Items()[row]->gameObject()->transform(), {"ItemInfo"});
    return t ? t->gameObject()->GetComponent<engine::Text>()->text : "(no ItemInfo)";
  }
  TempDir config;
};

}  // namespace

// The fields are waves, seconds and kills, in that order. Two waves beat one despite 5000 kills;
// at equal waves 100 kills beat 99; at equal kills 900 seconds beat 901. An equal game does not
// beat the best, so a tie is no new record.
TEST_F(GameRecordTest, TheBestIsTheMostWavesThenKillsThenTheShortestGame) {
  const GameRecord two{2, 900, 100};
  EXPECT_TRUE(two.Beats({1, 300, 5000}));
  EXPECT_TRUE(two.Beats({2, 900, 99}));
  EXPECT_TRUE(two.Beats({2, 901, 100}));
  EXPECT_FALSE(two.Beats(two));
  EXPECT_FALSE(two.Beats({3, 0, 0}));
}

// Record returns the best that stands after the call, which is the old one when the new game is
// weaker. newBest starts as true so that the first false proves Record wrote it. The last check
// shows that no temporary file is left beside the settings.
TEST_F(GameRecordTest, KeepingTheBestChangesOnlyItsKeyAndOnlyForABetterGame) {
  config.Write("settings.json", R"({"minimap": false, "volume": 7, "best": {"waves": 3, "seconds": 1000, "kills": 50}})");
  bool newBest = true;
  EXPECT_EQ(PlayerBest::Record({1, 200, 900}, newBest), (GameRecord{3, 1000, 50}));
  EXPECT_FALSE(newBest);
  EXPECT_EQ(PlayerBest::Record({4, 1500, 10}, newBest), (GameRecord{4, 1500, 10}));
  EXPECT_TRUE(newBest);
  nlohmann::json s = Settings();
  EXPECT_EQ(s["minimap"], false);
  EXPECT_EQ(s["volume"], 7);
  EXPECT_EQ(s["best"], (nlohmann::json{{"waves", 4}, {"seconds", 1500}, {"kills", 10}}));
  EXPECT_FALSE(std::filesystem::exists(config / "settings.json.tmp"));
}

TEST_F(GameRecordTest, ASettingsFileThatCannotBeReadIsNeverOverwritten) {
  // A bad best alone is forgotten; a file that is no JSON object keeps whatever it holds.
  config.Write("settings.json", R"({"volume": 3, "best": {"waves": -1}})");
  EXPECT_FALSE(PlayerBest::Load());
  EXPECT_TRUE(engine::Debug::Contains("\"best\" is"));
  // With the bad best dropped there is nothing to beat, so even a one-wave game becomes the best,
  // and the volume in the same file survives the write.
  bool newBest = false;
  PlayerBest::Record({1, 10, 2}, newBest);
  EXPECT_TRUE(newBest);
  EXPECT_EQ(Settings()["volume"], 3);
  EXPECT_EQ(Settings()["best"]["kills"], 2);
  config.Write("settings.json", "{ broken");
  EXPECT_FALSE(PlayerBest::Save({9, 9, 9}));
  EXPECT_TRUE(engine::Debug::Contains("settings.json cannot be read (not valid JSON)"));
  std::ifstream in(config / "settings.json");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ broken");
}

// The settings folder starts empty, so the first game is its own best. The window object outlives
// closing, which lets the test keep using the same pointer after reopening.
TEST_F(GameRecordTest, TheEndWindowShowsTheGameBesideTheBestOnce) {
  WindowCatalog::Register(WindowKey::Extinction, false);
  PlayerInfo::Instance()->Kill.value(1234);
  auto* end = Gui()->OpenWindow<Window_Extinction>(WindowKey::Extinction);
  ASSERT_NE(end, nullptr);
  auto shown = end->ShownFigures();
  EXPECT_EQ(shown["Kills/Game"], "1,234");
  EXPECT_EQ(shown["Kills/Best"], "1,234");
  EXPECT_EQ(shown["Waves/Game"], "0");
  EXPECT_EQ(shown["Time/Game"], "0:00");
  EXPECT_TRUE(end->transform().Find("Window/NewBest")->gameObject()->activeSelf());
  // Kills after the fall do not change the figures of the game that ended.
  PlayerInfo::Instance()->Kill.value(1300);
  Gui()->CloseWindow(WindowKey::Extinction);
  Gui()->OpenWindow(WindowKey::Extinction);
  EXPECT_EQ(end->ShownFigures()["Kills/Game"], "1,234");
  // A next, weaker game shows the best kept.
  GameEnd::Reset();
  // Only after GameEnd::Reset does the next opening take fresh figures; without it the window
  // would still show 1,234 for the game.
  PlayerInfo::Instance()->Kill.value(10);
  Gui()->CloseWindow(WindowKey::Extinction);
  Gui()->OpenWindow(WindowKey::Extinction);
  EXPECT_EQ(end->ShownFigures()["Kills/Game"], "10");
  EXPECT_EQ(end->ShownFigures()["Kills/Best"], "1,234");
  EXPECT_FALSE(end->transform().Find("Window/NewBest")->gameObject()->activeSelf());
  EXPECT_EQ(end->transform().Find("Retry/Text")->gameObject()->GetComponent<engine::Text>()->text, "Retry");
}

TEST_F(GameRecordTest, SaveRowsTellTheirGameOrThatTheyCannotBeRead) {
  // The capture stands in for a running world and fills in just the two values the row shows. It
  // is a static hook, so TearDown clears it.
  GameSaveSystem::SetCapture([](GameSaveSystem::SaveData& d) {
    d.stage = 4;
    d.Kill = 1234;
    return true;
  });
  ASSERT_TRUE(GameSaveSystem::SaveGame("Good"));
  saves.Write("Broken.QSD", "not a saved game");
  // The broken file was written behind the save system's back, so its name is added by hand. It
  // follows "Good", which makes it row 1.
  GameSaveSystem::SaveNames().names.push_back("Broken");
  WindowCatalog::Register(WindowKey::LoadGame, false);
  auto* load = Gui()->OpenWindow<Window_LoadGame>(WindowKey::LoadGame);
  ASSERT_EQ(load->Items().size(), 2u);
  // The date is the moment of saving, so only its shape is checked, while wave and kills must
  // match exactly.
  EXPECT_TRUE(std::regex_match(RowInfo(load, 0), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d   Wave 4   Kills 1,234)")))
      << RowInfo(load, 0);
  EXPECT_EQ(load->RowName(1), "Broken");
  EXPECT_EQ(RowInfo(load, 1), "cannot be read");
  // In the player's language, and the file's format unchanged: it still loads.
  Gui()->CloseWindow(WindowKey::LoadGame);
  PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::Korean);
  Gui()->OpenWindow(WindowKey::LoadGame);
  EXPECT_NE(RowInfo(load, 0).find("웨이브 4"), std::string::npos) << RowInfo(load, 0);
  EXPECT_EQ(RowInfo(load, 1), "읽을 수 없음");
  EXPECT_EQ(GameSaveSystem::ReadGame("Good")->Kill, 1234);
}
