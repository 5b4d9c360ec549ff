// The in-game bar of a real game: it opens with the starting resources and its kill counter
// follows the zombies that defenders kill.
#include <string>

#include "game/ScenarioFile.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/TextFormat.h"
#include "ui/Window_Ingame.h"

TEST_F(WorldScenario, TheBarCountsTheKillsOfARealGame) {
  auto* bar = GUIController::Instance()->GetWindow<Window_Ingame>(WindowKey::InGame);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ShownTexts().at("energy"), "2500 / 5000");
  EXPECT_EQ(bar->ShownTexts().at("metal"), "2500 / 5000");
  EXPECT_EQ(bar->ShownTexts().at("population"), "0 / 20");
  EXPECT_EQ(bar->ShownTexts().at("kills"), "0");

  // Two rows of eight soldiers, x 47 to 54 on y 46 and y 54, gathered so that one call places all
  // sixteen.
  nlohmann::json scenario = nlohmann::json::array();
  for (int i = 0; i < 8; ++i) {
    scenario.push_back({{"template", "S_Infantry"}, {"tileX", 47 + i}, {"tileY", 46}, {"level", 1}});
    scenario.push_back({{"template", "S_Infantry"}, {"tileX", 47 + i}, {"tileY", 54}, {"level", 1}});
  }
  std::string error;
  ASSERT_TRUE(ScenarioFile::PlaceScenario(scenario, error)) << error;
  int changes = 0;
  std::string last = "0";
  // 3000 steps of 1/30 s make 100 s of game time.
  for (int i = 0; i < 30 * 100; ++i) {
    rt().Step(1.0f / 30.0f);
    std::string shown = bar->ShownTexts().at("kills");
    // Compared after each step, so a bar that lags the kill count by a single frame fails here.
    ASSERT_EQ(shown, TextFormat::N0(Kills())) << "frame " << i;
    // Several kills within one frame count as one change.
    if (shown != last) ++changes, last = shown;
  }
  // Without a kill the loop would pass with both sides stuck at zero.
  EXPECT_GT(changes, 0);
}
