/*
 * Runs the one shared settings object against a settings.json in a temporary directory and checks
 * what it reads, limits, warns about and writes back. A test picks the mode when it opens the
 * object: true lets setters write the file, false keeps changes in memory. Results are then looked
 * at from three sides: the getters, the captured debug log for warnings, and the file parsed again
 * from disk. Because the object outlives a test, the fixture closes it before the next one starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/GameSettings.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "support/TempDir.h"

namespace {

// GoogleTest builds a new fixture for each test, so dir is new each time while settings refers to
// the same object throughout.
class GameSettingsTest : public ::testing::Test {
 protected:
  // The path has to be in place before a test calls Open, and the log starts empty because several
  // tests check that nothing was logged or count the entries.
  void SetUp() override {
    engine::Application::SetConfigPath(dir.path());
    engine::Debug::ClearCapture();
  }
  void TearDown() override {
    // Closing puts the getters back to their defaults, so values set by one test do not reach the
    // next.
    GameSettings::Current().Close();
    engine::Application::SetConfigPath({});
  }
  void WriteFile(const std::string& text) { dir.Write("settings.json", text); }
  // Parsing runs with exceptions off: a missing or malformed file gives a discarded JSON value
  // instead of throwing here.
  nlohmann::json FileNow() {
    std::ifstream in(dir / "settings.json");
    std::stringstream s;
    s << in.rdbuf();
    return nlohmann::json::parse(s.str(), nullptr, false);
  }
  GameSettings& settings = GameSettings::Current();
  TempDir dir;
};

TEST_F(GameSettingsTest, DefaultsWithoutAFile) {
  settings.Open(true);
  EXPECT_EQ(settings.MusicVolume(), 100);
  EXPECT_EQ(settings.EffectsVolume(), 100);
  EXPECT_FALSE(settings.Fullscreen());
  EXPECT_EQ(settings.InterfaceScale(), 100);
  EXPECT_TRUE(settings.ExtraHpBars());
  EXPECT_TRUE(settings.Minimap());
  EXPECT_TRUE(settings.Hints());
  EXPECT_EQ(settings.Effects(), GameSettings::EffectsQuality::High);
  EXPECT_FALSE(settings.ColourBlind());
  EXPECT_TRUE(settings.HintsSeen().empty());
  // Having no file is a normal first start, not something to warn about.
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(GameSettingsTest, EverySettingSurvivesARestart) {
  settings.Open(true);
  settings.SetMusicVolume(35);
  settings.SetEffectsVolume(0);
  settings.SetFullscreen(true);
  settings.SetInterfaceScale(150);
  settings.SetExtraHpBars(false);
  settings.SetMinimap(false);
  settings.SetHints(false);
  settings.SetEffects(GameSettings::EffectsQuality::Low);
  settings.SetColourBlind(true);
  settings.MarkHintSeen("MetalStorage");
  settings.MarkHintSeen("SelectCommandCenter");
  // A repeated hint adds no second entry; the list keeps the order in which hints were first
  // marked.
  settings.MarkHintSeen("MetalStorage");
  settings.Close();
  // Back at 100 while closed, so the 35 read after reopening can have come only from the file.
  EXPECT_EQ(settings.MusicVolume(), 100);
  settings.Open(true);
  EXPECT_EQ(settings.MusicVolume(), 35);
  EXPECT_EQ(settings.EffectsVolume(), 0);
  EXPECT_TRUE(settings.Fullscreen());
  EXPECT_EQ(settings.InterfaceScale(), 150);
  EXPECT_FALSE(settings.ExtraHpBars());
  EXPECT_FALSE(settings.Minimap());
  EXPECT_FALSE(settings.Hints());
  EXPECT_EQ(settings.Effects(), GameSettings::EffectsQuality::Low);
  EXPECT_TRUE(settings.ColourBlind());
  EXPECT_EQ(settings.HintsSeen(), (std::vector<std::string>{"MetalStorage", "SelectCommandCenter"}));
  EXPECT_TRUE(engine::Debug::Captured().empty());
  settings.ResetHints();
  // Reloading after the reset checks that the emptied list reached the disk, not just memory.
  settings.Reload();
  EXPECT_TRUE(settings.HintsSeen().empty());
}

TEST_F(GameSettingsTest, SettersHoldValuesToTheirRanges) {
  // Setters clamp to the nearest limit: volumes to 0..100, the scale to 75..150. Values from a
  // file are treated differently, see the bad value test.
  settings.Open(false);
  settings.SetMusicVolume(140);
  settings.SetEffectsVolume(-3);
  settings.SetInterfaceScale(20);
  EXPECT_EQ(settings.MusicVolume(), 100);
  EXPECT_EQ(settings.EffectsVolume(), 0);
  EXPECT_EQ(settings.InterfaceScale(), 75);
  settings.SetInterfaceScale(400);
  EXPECT_EQ(settings.InterfaceScale(), 150);
}

// One bad value at a time: its warning names the key, and the default is used.
TEST_F(GameSettingsTest, ABadValueIsNamedAndItsDefaultUsed) {
  struct Case {
    const char* key;
    nlohmann::json value;
    std::function<bool(const GameSettings&)> isDefault;
  };
  // Covers wrong types and values out of range. A bad file value is replaced by the default, not
  // clamped: a scale of 74 gives 100, not 75. A fraction is refused for a volume, numbers do not
  // stand in for booleans, and one entry that is not a string discards the whole hint list.
  const Case cases[] = {
      {"musicVolume", 250, [](const GameSettings& s) { return s.MusicVolume() == 100; }},
      {"musicVolume", "loud", [](const GameSettings& s) { return s.MusicVolume() == 100; }},
      {"effectsVolume", -1, [](const GameSettings& s) { return s.EffectsVolume() == 100; }},
      {"effectsVolume", 50.5, [](const GameSettings& s) { return s.EffectsVolume() == 100; }},
      {"fullscreen", "yes", [](const GameSettings& s) { return !s.Fullscreen(); }},
      {"interfaceScale", 200, [](const GameSettings& s) { return s.InterfaceScale() == 100; }},
      {"interfaceScale", 74, [](const GameSettings& s) { return s.InterfaceScale() == 100; }},
      {"extraHpBars", 0, [](const GameSettings& s) { return s.ExtraHpBars(); }},
      {"minimap", nullptr, [](const GameSettings& s) { return s.Minimap(); }},
      {"hints", "off", [](const GameSettings& s) { return s.Hints(); }},
      {"effectsQuality", "ultra", [](const GameSettings& s) { return s.Effects() == GameSettings::EffectsQuality::High; }},
      {"colourBlind", 1, [](const GameSettings& s) { return !s.ColourBlind(); }},
      {"hintsSeen", {"Research", 3}, [](const GameSettings& s) { return s.HintsSeen().empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
    engine::Debug::ClearCapture();
    // A sound neighbour stays read: only the bad key falls back.
    nlohmann::json file = {{"musicVolume", 40}, {"minimap", false}};
    // This replaces the neighbour itself when the case is about musicVolume or minimap, which is
    // why those two checks are skipped below for their own key.
    file[c.key] = c.value;
    WriteFile(file.dump());
    // The object is still open from the previous case, so opening again must read the new file
    // from scratch.
    settings.Open(false);
    EXPECT_TRUE(c.isDefault(settings));
    if (std::string(c.key) != "musicVolume") EXPECT_EQ(settings.MusicVolume(), 40);
    if (std::string(c.key) != "minimap") EXPECT_FALSE(settings.Minimap());
    // An assertion that stops the test, since the next line reads the first entry.
    ASSERT_EQ(engine::Debug::Captured().size(), 1u);
    const std::string& warning = engine::Debug::Captured()[0].text;
    EXPECT_NE(warning.find(std::string("\"") + c.key + "\""), std::string::npos) << warning;
    EXPECT_NE(warning.find("using"), std::string::npos) << warning;
  }
}

TEST_F(GameSettingsTest, KeysItDoesNotOwnAreKeptWhenItWrites) {
  WriteFile(R"({"best": 4321, "musicVolume": 20, "future": {"a": [1, 2]}})");
  settings.Open(true);
  EXPECT_EQ(settings.Other("best"), 4321);
  // Another part of the game writes its key to the file meanwhile.
  nlohmann::json now = FileNow();
  now["best"] = 5000;
  now["laterKey"] = "x";
  WriteFile(now.dump());
  // Changing one setting must merge into the file as it is now. Writing back what was read at
  // opening would return best to 4321 and lose laterKey.
  settings.SetMinimap(false);
  nlohmann::json after = FileNow();
  EXPECT_EQ(after["best"], 5000);
  EXPECT_EQ(after["laterKey"], "x");
  EXPECT_EQ(after["future"], nlohmann::json({{"a", {1, 2}}}));
  EXPECT_EQ(after["musicVolume"], 20);
  EXPECT_EQ(after["minimap"], false);
  settings.SetOther("best", 6000);
  EXPECT_EQ(FileNow()["best"], 6000);
  EXPECT_EQ(settings.Other("best"), 6000);
}

TEST_F(GameSettingsTest, AnUnreadableFileIsKeptAsideNotOverwritten) {
  // The text is cut off inside an object, so it is not valid JSON.
  WriteFile("{\"best\": 12, broken");
  settings.Open(true);
  EXPECT_TRUE(engine::Debug::Contains("cannot be read"));
  EXPECT_EQ(settings.MusicVolume(), 100);
  // After this write the broken text is found under the .unreadable name, and settings.json is a
  // new valid file holding 10.
  settings.SetMusicVolume(10);
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.json.unreadable"));
  EXPECT_EQ(FileNow()["musicVolume"], 10);
}

TEST_F(GameSettingsTest, ACheckRunChangesNothingOnDisk) {
  // Opened with false, setters still change what the getters return, but no file appears.
  settings.Open(false);
  settings.SetHints(false);
  settings.MarkHintSeen("Research");
  EXPECT_FALSE(settings.Hints());
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
  // Without an opened file, the same: the tests' and the packer's defaults.
  settings.Close();
  settings.SetMusicVolume(5);
  EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
}

TEST_F(GameSettingsTest, ListenersHearEveryChange) {
  settings.Open(false);
  int heard = 0;
  // The fixture pointer is the key for removal. The callback refers to a local counter, so it must
  // be removed before the test returns, as the settings object lives on.
  settings.changed.Add(this, [&heard] { ++heard; });
  settings.SetColourBlind(true);
  settings.SetInterfaceScale(125);
  settings.changed.Remove(this);
  // Two setters, one call each.
  EXPECT_EQ(heard, 2);
}

}  // namespace
