/*
 * Exercises process-wide engine services: stored preferences, the language and platform queries,
 * the seeded random source and scripted input. They are reached through static calls, so what one
 * test sets is still there for the next. The preference tests therefore end with an emptied config
 * path and a reload, the platform test puts "Linux" back, and the script test resets the input.
 * Script events pass through FromJson, which checks them, and then Feed, which applies one frame's
 * events to Input.
 */
#include <cstdlib>
#include <string>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

TEST(Preferences, KeepIntegersAcrossAReadAndStartEmpty) {
  TempDir dir;
  engine::Application::SetConfigPath(dir.path());
  engine::PlayerPrefs::Reload();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Sound"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Shadow", 1), 1);
  engine::PlayerPrefs::SetInt("Shadow", 2);
  ASSERT_TRUE(engine::PlayerPrefs::Save());
  // Reloading drops the values in memory, so the 2 read below has to come from the saved file.
  engine::PlayerPrefs::Reload();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("Shadow"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Shadow"), 2);

  // The good file is overwritten with broken JSON. The reload must then forget the 2 loaded
  // earlier instead of keeping it.
  dir.Write("prefs.json", "{ broken");
  engine::PlayerPrefs::Reload();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Shadow"));  // unreadable: defaults
  // The path goes first, because the reload has to look at the emptied path and not at this test's
  // directory.
  engine::Application::SetConfigPath({});
  engine::PlayerPrefs::Reload();
}

TEST(Platform, SystemLanguageFromTheLocaleAndPhoneBranches) {
  struct Case {
    const char* lang;
    const char* expected;
  };
  // For Chinese the region decides: CN is simplified, TW and HK are traditional, and no region
  // gives plain Chinese. "C" and an empty value fall back to English.
  const Case cases[] = {{"ko_KR.UTF-8", "Korean"},   {"zh_CN.UTF-8", "ChineseSimplified"},
                        {"zh_TW", "ChineseTraditional"},
                        {"zh", "Chinese"},              {"zh_HK.UTF-8", "ChineseTraditional"}, {"ru_RU.UTF-8", "Russian"},
                        {"C", "English"},               {"", "English"}};
  // Copied into strings because the pointer from getenv may not survive later changes to the
  // environment.
  std::string savedAll = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  std::string savedMsg = std::getenv("LC_MESSAGES") ? std::getenv("LC_MESSAGES") : "";
  // Both variables take precedence over LANG in the usual locale lookup, so they must be gone for
  // the cases to have an effect.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  for (const Case& c : cases) {
    setenv("LANG", c.lang, 1);
    EXPECT_EQ(engine::Application::SystemLanguage(), c.expected) << c.lang;
  }
  if (!savedAll.empty()) setenv("LC_ALL", savedAll.c_str(), 1);
  if (!savedMsg.empty()) setenv("LC_MESSAGES", savedMsg.c_str(), 1);

  EXPECT_EQ(engine::Application::Platform(), "Linux");
  EXPECT_FALSE(engine::Application::IsPhone());
  engine::Application::SetPlatform("Android");
  EXPECT_TRUE(engine::Application::IsPhone());
  engine::Application::SetPlatform("Linux");
}

TEST(RandomSource, SeededRangesAreRepeatableAndHalfOpen) {
  engine::Random::InitState(7);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    int v = engine::Random::Range(3, 9);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 9);
    first.push_back(v);
  }
  // The same seed must replay the same 1000 values. Range(3, 9) yields 3 to 8, as the upper bound
  // is excluded.
  engine::Random::InitState(7);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(engine::Random::Range(3, 9), first[static_cast<size_t>(i)]);
  // An empty or reversed range has no value to pick, so the first argument comes back.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

TEST(ScriptedInput, PressedHeldAndReleasedFollowTheScript) {
  std::string error;
  auto script = engine::InputScript::FromJson(nlohmann::json::parse(R"([
    {"frame": 1, "mouse": [10, 20], "button": 0, "down": true},
    {"frame": 1, "key": "E", "down": true},
    {"frame": 3, "button": 0, "down": false, "scroll": -1},
    {"frame": 4, "touches": [{"id": 0, "position": [5, 5], "phase": "Began"}]}
  ])"), error);
  ASSERT_TRUE(script) << error;
  engine::Input::Reset();
  // BeginFrame has to run before Feed: it ends the one-frame states of the previous frame, and the
  // events for f then set new ones.
  auto frame = [&](int f) {
    engine::Input::BeginFrame();
    script->Feed(f);
  };
  frame(1);
  EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::E));
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(10, 20));
  // Frame 2 has no events. The press counts as "down" in frame 1 alone, while the button stays
  // held until the release in frame 3.
  frame(2);
  EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
  EXPECT_TRUE(engine::Input::GetMouseButton(0));
  frame(3);
  EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Mouse ScrollWheel"), -1);
  frame(4);
  ASSERT_EQ(engine::Input::touchCount(), 1);
  // Nothing in the script moves or ends the touch begun in frame 4, so it persists and becomes
  // Stationary.
  frame(5);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
  engine::Input::Reset();

  EXPECT_FALSE(engine::InputScript::FromJson(nlohmann::json::parse(R"([{"frame": 1, "key": "Nope"}])"), error));
  EXPECT_NE(error.find("Nope"), std::string::npos);
}

TEST(ScriptedInput, AnEventOfTheWrongShapeIsRefusedBeforeItIsFed) {
  // Each of these used to reach Feed and stop the program with a JSON type error.
  const char* bad[][2] = {
      {R"({"frame": 1, "button": "left"})", "\"button\""},
      {R"({"frame": 1, "button": 0, "down": "yes"})", "\"down\""},
      {R"({"frame": 1, "scroll": "up"})", "\"scroll\""},
      {R"({"frame": 1, "text": 5})", "\"text\""},
      {R"({"frame": 1, "touches": 3})", "\"touches\""},
      {R"({"frame": 1, "touches": [{"position": [1, 1], "phase": 2}]})", "a touch"},
      {R"({"frame": 1, "touches": [{"id": "a", "position": [1, 1]}]})", "a touch"},
      {R"({"frame": -4, "key": "E"})", "\"frame\""},
      {R"({"frame": 1, "keys": "E"})", "unknown field \"keys\""},
      {R"({"frame": 1, "ground": [1, 2, 3]})", "\"ground\""},
      {R"({"frame": 1, "ground": [1, 2], "mouse": [1, 2]})", "give one"},
      {R"({"frame": 1, "locate": 5})", "\"locate\""},
      {R"({"frame": 1, "touches": [{"id": 0, "position": [1, 1], "ground": [1, 1]}]})", "a touch"},
  };
  // Each event is wrapped in an array of one, which is why the message must name event 0 besides
  // the reason.
  for (auto& [event, reason] : bad) {
    std::string error;
    EXPECT_FALSE(engine::InputScript::FromJson(nlohmann::json::array({nlohmann::json::parse(event)}), error)) << event;
    EXPECT_NE(error.find("input event 0"), std::string::npos) << error;
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(Preferences, AValueThatIsNotAWholeNumberIsNamedAndLeftOut) {
  TempDir dir;
  engine::Application::SetConfigPath(dir.path());
  // 9999999999 is above 2147483647, the largest 32-bit int, so "Big" is refused like the string.
  // The good "Shadow" beside them still loads.
  dir.Write("prefs.json", R"({"Sound": "loud", "Shadow": 2, "Big": 9999999999})");
  engine::PlayerPrefs::Reload();
  // The capture is cleared after Reload, yet both messages are expected below, so the test counts
  // on them being logged by the lookups that follow.
  engine::Debug::ClearCapture();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Sound"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Big"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Shadow"), 2);
  EXPECT_TRUE(engine::Debug::Contains("prefs.json: \"Sound\" is \"loud\""));
  EXPECT_TRUE(engine::Debug::Contains("\"Big\" is 9999999999"));
  engine::Application::SetConfigPath({});
  engine::PlayerPrefs::Reload();
}
