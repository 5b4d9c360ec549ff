// What the game tells the player in a real game: the wave clock against the spawner through
// the first two waves and breaks with their banners, the notices of presses that cannot do
// what they ask, the alerts of an attacked base (one per area every ten seconds), the bars
// over hit actors and the notice of a loss.
#include <algorithm>
#include <string>
#include <vector>

#include "actors/ActorManager.h"
#include "engine/Input.h"
#include "engine/ui/InputField.h"
#include "campaign/ZombieFactory.h"
#include "localization/LTExplanation.h"
#include "rules/PlayerInfo.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/HitBars.h"
#include "ui/Notices.h"
#include "ui/Window_HUD.h"
#include "ui/Window_HUDBar.h"
#include "ui/Window_Ingame.h"
#include "ui/Window_Notices.h"
#include "ui/Window_SaveGame.h"
#include "ui/Window_Shop.h"

namespace {

using ShopTab = Window_Shop::ShopTab;

class NoticesScenario : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    gui = GUIController::Instance();
    notices = gui->GetWindow<Window_Notices>(WindowKey::Notices);
    ASSERT_NE(notices, nullptr);
  }
  void TearDown() override {
    HitBars::SetEnabled(true);
    WorldScenario::TearDown();
  }
  // The keys of the notices raised so far, in order.
  static std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const Notices::Entry& e : Notices::Log()) keys.push_back(e.key);
    return keys;
  }
  static std::string LastText() { return Notices::Log().empty() ? "" : Notices::Log().back().text; }
  Window_Shop* Shop() const { return dynamic_cast<Window_Shop*>(gui->OpenWindow(WindowKey::Shop)); }
  void Buy(ShopTab tab, const std::string& asset) const {
    Window_Shop* shop = Shop();
    ASSERT_NE(shop, nullptr);
    const auto& cards = shop->Items(tab);
    for (size_t i = 0; i < cards.size(); ++i)
      if (cards[i].entry.assetName == asset) {
        if (tab == ShopTab::Building) shop->OnBuilding(static_cast<int>(i));
        if (tab == ShopTab::Soldier) shop->OnSoldier(static_cast<int>(i));
        if (tab == ShopTab::Machine) shop->OnMachine(static_cast<int>(i));
        return;
      }
    ADD_FAILURE() << asset << " is not in the shop";
  }
  // The alerts raised for the area of a tile.
  std::vector<AttackAlerts::Alert> AlertsNear(int x, int y) const {
    std::vector<AttackAlerts::Alert> near;
    for (const AttackAlerts::Alert& a : notices->Alerts().Raised())
      if (!a.loud && a.tileX / AttackAlerts::kAreaTiles == x / AttackAlerts::kAreaTiles &&
          a.tileY / AttackAlerts::kAreaTiles == y / AttackAlerts::kAreaTiles)
        near.push_back(a);
    return near;
  }

  GUIController* gui = nullptr;
  Window_Notices* notices = nullptr;
};

}  // namespace

TEST_F(NoticesScenario, TheClockFollowsTheSpawnerThroughTwoWavesAndBreaksWithABannerAtEachTurn) {
  ZombieFactory& spawner = Spawner();
  GameActor* cc = CommandCenter();
  ASSERT_NE(cc, nullptr);
  std::vector<std::vector<std::string>> banners;
  bool lastBreak = false;
  int checked = 0;
  // Wave 1 (120 s), a break, wave 2 (180 s) and the second break to its last second: 559 s of 560.
  for (int frame = 1; frame <= 30 * 559; ++frame) {
    rt().Step(1.0f / 30.0f);
    if (spawner.isBreakTime != lastBreak) {
      lastBreak = spawner.isBreakTime;
      banners.push_back(notices->BannerShown());
    }
    if (frame % 30 != 0) continue;
    cc->CurrHP(cc->HP());  // an undefended base must not fall before the second break
    const WaveClock::Reading& shown = notices->ClockShown();
    ASSERT_EQ(shown.stage, spawner.stage) << "second " << frame / 30;
    ASSERT_EQ(shown.isBreak, spawner.isBreakTime) << "second " << frame / 30;
    ASSERT_EQ(shown.secondsLeft, WaveClock::SecondsLeft(spawner.timer)) << "second " << frame / 30 << ", timer " << spawner.timer;
    ++checked;
  }
  EXPECT_EQ(checked, 559);
  EXPECT_EQ(spawner.stage, 3);
  EXPECT_TRUE(spawner.isBreakTime);
  EXPECT_GT(notices->ClockShown().zombiesAlive, 0);
  EXPECT_EQ(notices->ClockShown().zombiesAlive, WaveClock::ZombiesAlive());
  std::vector<std::vector<std::string>> want = {
      {"Wave 1 held", "Break 2:10"}, {"Wave 2"}, {"Wave 2 held", "Break 2:10"}};
  EXPECT_EQ(banners, want);
  std::vector<std::string> cleared;
  for (const Notices::Entry& e : Notices::Log())
    if (e.key == "WaveCleared") cleared.push_back(e.text);
  EXPECT_EQ(cleared, (std::vector<std::string>{"Wave 1 held", "Wave 2 held"}));
}

TEST_F(NoticesScenario, APressThatCannotDoWhatItAsksSaysWhy) {
  // A key acts when it comes up; each frame begins with the input of its own.
  auto PressKey = [&](engine::KeyCode key) {
    for (bool down : {true, false}) {
      engine::Input::BeginFrame();
      engine::Input::SetKey(key, down);
      rt().Step(1.0f / 30.0f);
    }
    engine::Input::BeginFrame();
  };
  PlayerInfo* p = PlayerInfo::Instance();
  p->IsLodinag = true;  // no waves
  struct Case {
    const char* what;
    std::function<void()> press;
    const char* key;
    const char* text;
  };
  const std::vector<Case> cases = {
      {"a machine without its factory", [&] { Buy(ShopTab::Machine, "S_Goliath"); }, "NeedsBuilding", "Needs a Factory"},
      {"a card the metal cannot pay", [&] { Buy(ShopTab::Building, "S_Energy"); }, "NotEnoughMetal", "Not enough metal: 10000 needed"},
      {"the nuclear button without a laboratory",
       [&] { gui->GetWindow<Window_Ingame>(WindowKey::InGame)->OnNuclearReady(); }, "NeedsNuclearLab", "Needs a Nuclear laboratory"},
      {"a tank with a factory but no research",
       [&] {
         PlaceOn("S_Factory", 20, 30);
         Buy(ShopTab::Machine, "S_Tank");
       },
       "NeedsResearch", "Needs the Machine Shop research"},
      {"a second laboratory", [&] { Buy(ShopTab::Building, "S_Factory"); }, "OnlyOne", "Only one Factory can be built"},
      {"a soldier at the population limit",
       [&] {
         p->Population.value(p->MaxPopulation.value());
         Buy(ShopTab::Soldier, "S_Infantry");
       },
       "PopulationFull", "Population full: build a Supply Depot"},
      {"saving without a name",
       [&] {
         auto* save = dynamic_cast<Window_SaveGame*>(gui->OpenWindow(WindowKey::SaveGame));
         ASSERT_NE(save, nullptr);
         save->transform().Find("window/Input")->gameObject()->GetComponent<engine::InputField>()->SetTextWithoutNotify("");
         save->OnOk();
         gui->CloseWindow(WindowKey::SaveGame);
       },
       "SaveNameNeeded", "Type a name for the save"},
      {"a research slot without the energy",
       [&] {
         gui->CloseWindow(WindowKey::Shop);
         auto* hud = gui->GetWindow<Window_HUD>(WindowKey::HUD);
         hud->SelectActor(PlaceOn("S_EngineeringBay", 30, 30));
         p->Energy.value(100);
         hud->OnUpgrade(hud->UpgradeSlot(UpgradeType::InfantryWeapons));
       },
       "NotEnoughEnergy", "Not enough energy: 5000 needed"},
      // The HUD's keys work whatever is selected; their buttons show only when they can act.
      {"the repair key with nothing selected",
       [&] {
         gui->GetWindow<Window_HUD>(WindowKey::HUD)->SelectActor(nullptr);
         PressKey(engine::KeyCode::R);
       },
       "SelectFirst", "Select a unit or building first"},
      {"the repair key on a sound wall",
       [&] {
         gui->GetWindow<Window_HUD>(WindowKey::HUD)->SelectActor(PlaceOn("S_Wall", 34, 30));
         PressKey(engine::KeyCode::R);
       },
       "NothingToRepair", "Nothing to repair"},
      {"the repair-all key on a wall", [&] { PressKey(engine::KeyCode::F); }, "RepairAllFromCenter",
       "Select the Command Center to repair everything"},
      {"the row key on a wall", [&] { PressKey(engine::KeyCode::E); }, "NoRow",
       "Only soldiers standing side by side form a row"},
      {"the repair-all key with nothing damaged",
       [&] {
         gui->GetWindow<Window_HUD>(WindowKey::HUD)->SelectActor(CommandCenter());
         PressKey(engine::KeyCode::F);
       },
       "NothingToRepair", "Nothing to repair"},
  };
  for (const Case& c : cases) {
    size_t before = Notices::Log().size();
    c.press();
    ASSERT_EQ(Notices::Log().size(), before + 1) << c.what;
    EXPECT_EQ(Notices::Log().back().key, c.key) << c.what;
    EXPECT_EQ(Notices::Log().back().text, c.text) << c.what;
    rt().Step(1.0f / 30.0f);
    std::vector<std::string> stack = notices->NoticesShown();
    ASSERT_FALSE(stack.empty()) << c.what;
    EXPECT_EQ(stack.front(), c.text) << c.what;  // the newest on top
  }
  // Nothing was bought or begun for any of them.
  EXPECT_EQ(gui->GetWindow<Window_HUD>(WindowKey::HUD)->ReservedActor(), nullptr);
  EXPECT_FALSE(p->GetUpgradeInfo(UpgradeType::InfantryWeapons)->IsWait.value());
  // The stack holds four, and each fades out after five seconds.
  EXPECT_EQ(notices->NoticesShown().size(), 4u);
  RunUntil(GameTime() + Window_Notices::kNoticeSeconds + 0.1);
  EXPECT_TRUE(notices->NoticesShown().empty());
}

TEST_F(NoticesScenario, AnAttackedBaseRaisesOneAlertPerAreaEveryTenSeconds) {
  PlayerInfo::Instance()->IsLodinag = true;  // only the zombies placed here
  // Two walls far apart, each held by zombies that hit it for half a minute.
  GameActor* west = PlaceOn("S_Wall", 20, 20, 3);
  GameActor* east = PlaceOn("S_Wall", 80, 80, 3);
  ASSERT_NE(west, nullptr);
  ASSERT_NE(east, nullptr);
  west->CurrHP(west->HP());
  PlaceOn("S_Zombie_1", 21, 20);
  PlaceOn("S_Zombie_1", 79, 80);
  PlayerInfo::Instance()->IsLodinag = false;
  Spawner().isBreakTime = true;  // and no spawned ones
  Spawner().timer = 1000;
  RunUntil(35);
  for (auto [x, y] : {std::pair{20, 20}, std::pair{80, 80}}) {
    std::vector<AttackAlerts::Alert> near = AlertsNear(x, y);
    ASSERT_GE(near.size(), 3u) << x;
    EXPECT_LE(near.size(), 4u) << x;
    for (size_t i = 1; i < near.size(); ++i) EXPECT_GE(near[i].frame - near[i - 1].frame, 300) << x;
  }
  std::vector<std::string> keys = Keys();
  int attacks = static_cast<int>(std::count(keys.begin(), keys.end(), "BaseUnderAttack"));
  EXPECT_EQ(attacks, static_cast<int>(notices->Alerts().Raised().size()));
  // The base's camera is at home: both attacks are out of sight, and their arrows point
  // down-left (south-west) and up-right.
  std::vector<int> arrows = notices->ArrowsShown();
  std::sort(arrows.begin(), arrows.end());
  EXPECT_EQ(arrows.size(), 2u);
  // Pressing the attack's notice puts the camera over it; no arrow is needed then.
  const Notices::Entry* attack = nullptr;
  for (const Notices::Entry& e : Notices::Log())
    if (e.key == "BaseUnderAttack") attack = &e;
  ASSERT_NE(attack, nullptr);
  ASSERT_TRUE(attack->place.has_value());
  Window_Notices::LookAt(*attack->place);
  rt().Step(1.0f / 30.0f);
  EXPECT_EQ(notices->ArrowsShown().size(), 1u);
}

TEST_F(NoticesScenario, AHitActorShowsItsBarForAFewSecondsUnlessSwitchedOff) {
  PlayerInfo::Instance()->IsLodinag = true;
  GameActor* wall = PlaceOn("S_Wall", 30, 30);
  ASSERT_NE(wall, nullptr);
  PlayerInfo::Instance()->IsLodinag = false;
  auto* bars = gui->GetWindow<Window_HUDBar>(WindowKey::HUDBar);
  ASSERT_NE(bars, nullptr);
  wall->Hit(10);
  ASSERT_EQ(bars->Bars().size(), 1u);
  EXPECT_EQ(bars->Bars()[0].actor.get(), wall);
  RunUntil(GameTime() + 2);
  wall->Hit(10);  // a second hit keeps the same bar longer
  RunUntil(GameTime() + HitBars::kShowSeconds - 0.5);
  EXPECT_EQ(bars->Bars().size(), 1u);
  RunUntil(GameTime() + 1);
  EXPECT_TRUE(bars->Bars().empty());
  HitBars::SetEnabled(false);
  wall->Hit(10);
  rt().Step(1.0f / 30.0f);
  EXPECT_TRUE(bars->Bars().empty());
  HitBars::SetEnabled(true);
  // A destroyed wall hands its bar back at once and is told of.
  wall->Hit(10);
  EXPECT_EQ(bars->Bars().size(), 1u);
  wall->Hit(wall->HP());
  EXPECT_TRUE(bars->Bars().empty());
  EXPECT_EQ(Notices::Log().back().key, "BuildingLost");
  EXPECT_EQ(Notices::Log().back().text, "Wall destroyed");
}

TEST_F(NoticesScenario, TheCommandCenterBelowHalfRaisesTheLoudAlertOnce) {
  PlayerInfo::Instance()->IsLodinag = true;
  GameActor* cc = CommandCenter();
  ASSERT_NE(cc, nullptr);
  cc->Hit(cc->HP() / 2 + 10);
  cc->Hit(100);
  std::vector<std::string> keys = Keys();
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "CommandCenterBelowHalf"), 1);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "BaseUnderAttack"), 1);
}

TEST_F(NoticesScenario, AResearchDoneAReloadOverAndASoldierFallenAreTold) {
  PlayerInfo* p = PlayerInfo::Instance();
  p->IsLodinag = true;
  PlayerInfo::UpgradeInfo& armour = *p->GetUpgradeInfo(UpgradeType::InfantryArmor);
  armour.IsWait.value(true);
  armour.IsWait.value(false);
  EXPECT_EQ(Notices::Log().back().key, "ResearchComplete");
  EXPECT_EQ(Notices::Log().back().text, "Research complete: " + LTExplanation::UpgradeName(UpgradeType::InfantryArmor));
  // The end of a reload tells only a player who can fire.
  size_t before = Notices::Log().size();
  p->NuclearTimer.IsDelay.value(true);
  p->NuclearTimer.IsDelay.value(false);
  EXPECT_EQ(Notices::Log().size(), before);
  GameActor* lab = PlaceOn("S_NuclearLab", 30, 30);
  ASSERT_NE(p->NuclearLab.value(), nullptr);
  p->NuclearTimer.IsDelay.value(true);
  p->NuclearTimer.IsDelay.value(false);
  EXPECT_EQ(Notices::Log().back().key, "NuclearReady");
  ASSERT_NE(lab, nullptr);
  GameActor* soldier = PlaceOn("S_Infantry", 40, 40);
  ASSERT_NE(soldier, nullptr);
  soldier->Hit(soldier->HP() * 10);
  EXPECT_EQ(Notices::Log().back().key, "UnitLost");
  EXPECT_EQ(Notices::Log().back().text, "Marine lost");
  ASSERT_TRUE(Notices::Log().back().place.has_value());
}
