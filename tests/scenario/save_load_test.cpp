#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/WorldSummary.h"
#include "localization/LTRefusal.h"
#include "ui/GUIController.h"
#include "ui/Window_MessageBox.h"
#include "campaign/GameSaveState.h"
#include "campaign/GameSaveSystem.h"
#include "scenario/SaveFolder.h"
#include "scenario/WorldScenario.h"
#include "support/TempDir.h"
#include "world/WorldManager.h"

namespace {

class SaveLoadScenario : public WorldScenario {
 protected:
  struct Saved {
    double timer;
    int stage, kills, energy, metal, live;
    std::vector<std::string> actors;  // kind, tile, level and hit points of every saved actor
  };
  static std::string Kind(std::string name) {
    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
    return name;
  }
  static Saved Look() {
    Saved s{Spawner().timer, Spawner().stage, Kills(), PlayerInfo::Instance()->Energy.value(),
            PlayerInfo::Instance()->Metal.value(), static_cast<int>(LiveZombies().size()), {}};
    for (GameActor* a : ActorManager::Instance()->activeActors)
      if (!a->IsBase() && a->CurrHP() > 0)
        s.actors.push_back(Kind(a->gameObject()->name) + "@" + std::to_string(a->TileX) + "," + std::to_string(a->TileY) +
                           " L" + std::to_string(a->Level()) + " " + std::to_string(a->CurrHP()));
    return s;
  }

  SaveFolder saves;
};

}  // namespace

TEST_F(SaveLoadScenario, ALoadedGameContinuesWhereTheSaveWasMade) {
  PlayerInfo::Instance()->Kill.value(7);
  PlayerInfo::Instance()->Energy.value(1234);
  RunUntil(30);
  Saved before = Look();
  ASSERT_GT(before.live, 5);
  ASSERT_TRUE(GameSaveSystem::SaveGame("Mid wave"));

  engine::Runtime::Reset();
  Enter("Mid wave");
  Saved after = Look();
  EXPECT_FLOAT_EQ(static_cast<float>(after.timer), static_cast<float>(before.timer));
  EXPECT_EQ(after.stage, before.stage);
  EXPECT_EQ(after.kills, 7);
  EXPECT_EQ(after.energy, 1234);
  EXPECT_EQ(after.metal, before.metal);
  EXPECT_EQ(after.live, before.live);
  // Same kinds on the same tiles with the same levels and hit points (the scene's mines too).
  ASSERT_EQ(after.actors.size(), before.actors.size());
  EXPECT_EQ(after.actors, before.actors);
  // The base starts afresh and the spawner carries on.
  EXPECT_EQ(CommandCenter()->CurrHP(), CommandCenter()->HP());
  int spawned = Spawner().SpawnedCount();
  RunUntil(GameTime() + 4.1);
  EXPECT_EQ(Spawner().SpawnedCount(), spawned + 2);
}

TEST_F(SaveLoadScenario, ASavedGameRunOnReportsWhatTheStraightGameReports) {
  // What a save does not hold is left out of the comparison: the frames are this run's, the
  // pool's idle actors are not saved, the base starts afresh, and the notices and alerts are
  // this run's (see the README).
  auto report = [] {
    nlohmann::json r = WorldSummary::Report();
    for (const char* notSaved : {"frames", "actors", "commandCenterHp", "messages", "alerts"}) r.erase(notSaved);
    return r;
  };
  constexpr float dt = 1.0f / 30;
  constexpr int total = 3900;  // through the end of the first wave into its break
  auto run = [](int frames) {
    for (int i = 0; i < frames; ++i) rt().Step(dt);
  };
  run(total);
  const nlohmann::json straight = report();
  ASSERT_EQ(straight["stage"], 2);
  ASSERT_GT(straight["spawned"].get<int>(), 50);

  for (int saveAt : {1, 900, 3599, 3700}) {
    engine::Runtime::Reset();
    engine::Random::InitState(1);
    Enter("");
    ASSERT_FALSE(HasFatalFailure());
    run(saveAt);
    const std::string name = "at frame " + std::to_string(saveAt);
    ASSERT_TRUE(GameSaveSystem::SaveGame(name));
    engine::Runtime::Reset();
    Enter(name);
    ASSERT_FALSE(HasFatalFailure());
    run(total - saveAt);
    nlohmann::json loaded = report();
    // The game's time before the save is what its wave clock tells, which drops the part of
    // a frame by which each wave overran its end: up to a frame per wave ended.
    const double lag = straight["time"].get<double>() - loaded["time"].get<double>();
    EXPECT_GE(lag, -0.002) << name;
    EXPECT_LE(lag, dt * (straight["stage"].get<int>() - 1) + 0.002) << name;
    loaded["time"] = straight["time"];
    EXPECT_EQ(loaded["currentSave"], name);  // the loaded game is tied to its save
    loaded["currentSave"] = straight["currentSave"];
    EXPECT_EQ(loaded, straight) << name;
  }
}

TEST_F(SaveLoadScenario, ResearchRecordsComeBackInTheirOrderAsObservableChanges) {
  GameSaveSystem::SaveData data;
  data.Upgrade(UpgradeType::Nemesis) = {30, true, 2, false, true, 900};
  PlayerInfo::UpgradeInfo& r = PlayerInfo::Instance()->NemesisInfo();
  std::vector<std::string> order;
  r.IsClose.valueChanged.Add(&order, [&] { order.push_back("IsClose"); });
  r.Level.valueChanged.Add(&order, [&] { order.push_back("Level"); });
  r.IsWait.valueChanged.Add(&order, [&] { order.push_back("IsWait"); });
  r.Money.valueChanged.Add(&order, [&] { order.push_back("Money"); });
  r.TimeSec.valueChanged.Add(&order, [&] { order.push_back("TimeSec"); });
  GameSaveState::RestoreResearch(data);
  EXPECT_EQ(order, (std::vector<std::string>{"IsClose", "Level", "IsWait", "Money", "TimeSec"}));
  EXPECT_EQ(r.TimeSec.value(), 30);
}

TEST_F(SaveLoadScenario, DyingPooledAndBaseActorsAreLeftOut) {
  RunUntil(12);
  std::vector<GameActor*> zombies = LiveZombies();
  ASSERT_GE(zombies.size(), 2u);
  zombies[0]->Hit(1000000);  // dead, waiting to go back to the pool
  GameSaveSystem::SaveData data;
  ASSERT_TRUE(GameSaveState::Capture(data));
  size_t savedZombies = 0;
  for (const auto& info : data.actorInfos) {
    EXPECT_EQ(info.assetName.find("(Clone)"), std::string::npos);
    EXPECT_NE(info.assetName, "S_CommandCenter");  // the base is never saved
    if (info.assetName.rfind("S_Zombie_", 0) == 0) ++savedZombies;
  }
  EXPECT_EQ(savedZombies, zombies.size() - 1);
}

TEST_F(SaveLoadScenario, AGameThatHasEndedIsNotSavedAndTheMenuSaysWhy) {
  RunUntil(2);
  ASSERT_TRUE(GameSaveSystem::Refused().empty());
  CommandCenter()->Hit(CommandCenter()->HP());
  RunUntil(3);
  ASSERT_TRUE(WorldSummary::Report()["gameOver"].get<bool>());
  EXPECT_EQ(GameSaveSystem::Refused(), "the game has ended (the Command Center has fallen)");
  EXPECT_FALSE(GameSaveSystem::SaveGame("After the fall"));
  EXPECT_FALSE(std::filesystem::exists(GameSaveSystem::GamePath("After the fall")));

  // The menu's Save answers with the reason instead of opening the save window.
  GUIController* gui = GUIController::Instance();
  WindowBase* menu = gui->OpenWindow(WindowKey::Menu);
  ASSERT_NE(menu, nullptr);
  menu->transform().Find("Window/Save")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(gui->GetWindow(WindowKey::SaveGame), nullptr);
  auto* box = gui->GetWindow<Window_MessageBox>(WindowKey::MessageBox);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Message(), LTRefusal::GameOverNoSave());
  EXPECT_EQ(box->Message(), "The game is over: a fallen base cannot be saved");
}
