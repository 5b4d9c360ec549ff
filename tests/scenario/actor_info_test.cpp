// The actor information window on the real packs and templates: the bars and texts it shows
// for each kind, its two pages, shop mode and the live hit points.
#include <filesystem>
#include <string>

#include "actors/GamePawn.h"
#include "game/ScenarioFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LTWord.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/Window_ActorInfo.h"
#include "ui/Window_HUD.h"

namespace {

using Bar = Window_ActorInfo::BarType;

// Opens the information window once per test on a running world and reads what it shows through
// its bars, icons and title. Tests place actors, hand them to SetActor and compare. The same
// window is used again for each actor, so anything left over from the one before shows up as a
// failure.
class ActorInfo : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    PlayerInfo::Instance()->IsLodinag = true;  // no waves
    info = GUIController::Instance()->OpenWindow<Window_ActorInfo>(WindowKey::ActorInfo);
    ASSERT_NE(info, nullptr);
  }
  GameActor* Place(const std::string& name, int level = 1) {
    // Spreads the actors over the map, 20 to a row and 4 tiles apart: number 0 stands on (10, 10),
    // number 19 on (86, 10) and number 20 on (10, 14). Each needs a tile of its own, because
    // PlaceOn finds the new actor by its name and tile.
    int x = 10 + 4 * (placed % 20), y = 10 + 4 * (placed / 20);
    ++placed;
    return PlaceOn(name, x, y, level);
  }
  // Asks for the bar's own switch, not whether its parents are active as well.
  bool Shown(Bar bar) const { return info->Bar(bar).Object->activeSelf(); }
  std::string Text(Bar bar) const { return info->Bar(bar).Text->text; }
  float Fill(Bar bar) const { return info->Bar(bar).Fill->fillAmount; }
  bool IconShown(const std::string& key) const {
    engine::Transform* t = info->transform().Find("Window/Icons/" + key);
    // A key without a picture in the window gives null and counts as not shown, so a wrong key
    // fails the expectation instead of crashing the test.
    return t && t->gameObject()->activeSelf();
  }
  std::string Title() const { return info->transform().Find("Window/Title/Text_Title")->gameObject()->GetComponent<engine::Text>()->text; }
  static std::string W(LocalizeKey key) { return LTWord::Word(key); }

  // Belongs to the window system, not to the fixture. The pointer is still read after the window
  // has been closed.
  Window_ActorInfo* info = nullptr;
  int placed = 0;
};

TEST_F(ActorInfo, EachKindShowsItsOwnBars) {
  struct Case {
    const char* templ;
    int level;
    Bar bar;
    std::string text;  // after the word and " : "
    // Kept apart from the bar because one bar can carry different words: the Attack bar reads
    // damage per second for a tank, but production rate for a miner.
    LocalizeKey word;
    const char* icon;
  };
  const Case cases[] = {
      {"S_Energy", 2, Bar::ProductionRate, "+6", LocalizeKey::ProductionRate, "Energy2"},
      {"S_Energy", 2, Bar::Level, "2 / 3", LocalizeKey::Level, "Energy2"},
      {"S_Energy", 3, Bar::ProductionRate, "+8", LocalizeKey::ProductionRate, "Energy3"},
      {"S_Wall", 2, Bar::Level, "2 / 3", LocalizeKey::Level, "Wall2"},
      {"S_SupplyDepot", 1, Bar::Supply, "+10", LocalizeKey::Supply, "Supply Depot"},
      {"S_MetalStorage", 1, Bar::Storage, "+5000", LocalizeKey::StorageCapacity, "Metal Storage"},
      {"S_Tank", 1, Bar::Targets, "9", LocalizeKey::NumberOfTargets, "Tank"},
      {"S_Tank", 1, Bar::Attack, "500", LocalizeKey::DamagePerSecond, "Tank"},
      {"S_Gunner", 2, Bar::Targets, "3", LocalizeKey::NumberOfTargets, "Gunner2"},
      {"S_Turret_T1Plus", 1, Bar::Attack, "200", LocalizeKey::DamagePerSecond, "TurretT1+"},
      {"S_Goliath", 1, Bar::Attack, "1000", LocalizeKey::DamagePerSecond, "Goliath"},
      {"S_Miner", 1, Bar::Attack, "+2", LocalizeKey::ProductionRate, "Miner1"},
      {"S_Infantry", 3, Bar::Level, "3 / 5", LocalizeKey::Level, "Marine3"},
      {"S_Officer", 2, Bar::Level, "2 / 3", LocalizeKey::Level, "Officer2"},
      {"S_Sniper", 1, Bar::Range, "11 " + LTWord::Word(LocalizeKey::Tile), LocalizeKey::Range, "Sniper1"},
      {"S_Warrior", 1, Bar::Recovery, "100", LocalizeKey::Recovery, "Warrior"},
      {"S_Flammer", 1, Bar::Range, "5 " + LTWord::Word(LocalizeKey::Tile), LocalizeKey::Range, "Flammer"},
  };
  for (const Case& c : cases) {
    GameActor* a = Place(c.templ, c.level);
    ASSERT_NE(a, nullptr) << c.templ;
    // The last argument is shop mode. It is false here, so the window shows the placed actor with
    // its own hit points.
    info->SetActor(a, 0, false);
    ASSERT_TRUE(Shown(c.bar)) << c.templ;
    EXPECT_EQ(Text(c.bar), W(c.word) + " : " + c.text) << c.templ;
    EXPECT_TRUE(IconShown(c.icon)) << c.templ << " " << Window_ActorInfo::IconKey(*a);
    EXPECT_TRUE(Shown(Bar::HP)) << c.templ;
    EXPECT_EQ(Title(), a->ActorName(LanguageKey::None));
  }
  // Any line the window logged under its own name while the rows were shown fails the test; lines
  // from elsewhere are passed over.
  for (const engine::LogEntry& e : engine::Debug::Captured())
    EXPECT_EQ(e.text.find("Window_ActorInfo"), std::string::npos) << e.text;
}

TEST_F(ActorInfo, EveryPlayerActorAtEveryLevelHasItsPicture) {
  int checked = 0;
  // The cases come from the template files in the source tree, so a new player actor is covered
  // without a change here and fails until its pictures exist.
  for (const auto& entry : std::filesystem::directory_iterator(std::string(RINGHOLD_SOURCE_DIR) + "/packs/sactors")) {
    std::string file = entry.path().filename().string();
    const std::string suffix = ".template.json";
    // The length is compared first because the subtraction is unsigned: for a name shorter than
    // the suffix it would wrap round, and substr would throw.
    if (file.size() <= suffix.size() || file.substr(file.size() - suffix.size()) != suffix) continue;
    std::string templ = file.substr(0, file.size() - suffix.size());
    // The one Command Center stands already.
    GameActor* first = templ == "S_CommandCenter" ? CommandCenter() : Place(templ);
    // Enemies and other kinds are left out. A null means that Place has already reported the
    // failure.
    if (!first || first->ActorType() != ActorType::Player) continue;
    for (int level = 1; level <= first->LevelCount(); ++level) {
      // Level 1 takes the actor that already stands, which for the Command Center is the one of
      // the running game; higher levels get a new actor each.
      GameActor* a = level == 1 ? first : Place(templ, level);
      info->SetActor(a, 0, false);
      std::string key = Window_ActorInfo::IconKey(*a);
      EXPECT_TRUE(IconShown(key)) << templ << " level " << a->Level() << ": " << key;
      ++checked;
    }
  }
  // Guards against a pass without checks: if the folder held no matching templates, the loop above
  // would run through and expect nothing.
  EXPECT_GT(checked, 45);
}

TEST_F(ActorInfo, LevelArmourAndAttackFollowTheUnitAndTheResearch) {
  PlayerInfo& p = *PlayerInfo::Instance();
  GameActor* marine = Place("S_Infantry", 3);
  info->SetActor(marine, 0, false);
  // Level 3 of 5 fills 3 / 5 = 0.6 of the bar.
  EXPECT_FLOAT_EQ(Fill(Bar::Level), 0.6f);
  EXPECT_EQ(Text(Bar::Armor), W(LocalizeKey::InfantryArmor) + " : 0 / 20");
  // Damage per second in single precision: 25 × 1.3 / (delay + 0.5), truncated.
  p.InfantryWeaponsInfo().Level.value(2);
  p.InfantryArmorInfo().Level.value(2);
  info->SetActor(marine, 0, false);
  auto* pawn = dynamic_cast<GamePawn*>(marine);
  // The product is kept in float and cut to an integer last. Near a whole number a different
  // rounding in the last digit would change the text by one, so the types and the grouping here
  // matter.
  int d = static_cast<int>(1.3f * 25.0f * (1.0f / (pawn->ShootingDelay() + 0.5f)));
  EXPECT_EQ(Text(Bar::Attack), W(LocalizeKey::DamagePerSecond) + " : " + std::to_string(d));
  // Two research levels give 10 of 20, so a level counts 5 and the bar is half full.
  EXPECT_EQ(Text(Bar::Armor), W(LocalizeKey::InfantryArmor) + " : 10 / 20");
  EXPECT_FLOAT_EQ(Fill(Bar::Armor), 0.5f);
  EXPECT_FALSE(Shown(Bar::NextBtn));

  GameActor* medic = Place("S_Medic");
  info->SetActor(medic, 0, false);
  // Searching backwards from position 0 finds the text only at the very start, so this checks the
  // word Heal and leaves the number open.
  EXPECT_EQ(Text(Bar::Attack).rfind(W(LocalizeKey::Heal) + " : ", 0), 0u);

  // Miners have neither level nor armour; a wall no armour and no attack.
  info->SetActor(Place("S_Miner"), 0, false);
  EXPECT_FALSE(Shown(Bar::Level));
  EXPECT_FALSE(Shown(Bar::Armor));
  info->SetActor(Place("S_Wall", 1), 0, false);
  EXPECT_FALSE(Shown(Bar::Armor));
  EXPECT_FALSE(Shown(Bar::Attack));
  EXPECT_FALSE(IconShown("Marine3"));  // the last actor's picture goes
  EXPECT_FLOAT_EQ(Fill(Bar::Level), 0.0f);  // and so does its level length

  // With this research complete the Goliath reads 2000, twice the 1000 that it shows without it in
  // the table of the first test.
  p.UltraBoostInfo().IsComplete.value(true);
  info->SetActor(Place("S_Goliath"), 0, false);
  EXPECT_EQ(Text(Bar::Attack), W(LocalizeKey::DamagePerSecond) + " : 2000");
}

TEST_F(ActorInfo, LiveHitPointsFollowDamageAndShopModeShowsThemFull) {
  GameActor* wall = Place("S_Wall");
  // Multiplied before it is divided, since 3 / 10 alone is 0 in integers. The tolerance of 1e-6
  // below covers float rounding only, so the wall's full hit points have to be divisible by 10.
  wall->CurrHP(wall->HP() * 3 / 10);
  info->SetActor(wall, 0, false);
  std::string full = std::to_string(wall->HP());
  EXPECT_EQ(Text(Bar::HP), W(LocalizeKey::HitPoint) + " : " + std::to_string(wall->CurrHP()) + "/" + full);
  EXPECT_NEAR(Fill(Bar::HP), 0.3f, 1e-6);
  wall->CurrHP(wall->HP() / 2);
  // SetActor is not called again: the window has to pick up the new hit points by itself within
  // one frame.
  rt().Step(1.0f / 30.0f);
  EXPECT_EQ(Text(Bar::HP), W(LocalizeKey::HitPoint) + " : " + std::to_string(wall->HP() / 2) + "/" + full);
  EXPECT_NEAR(Fill(Bar::HP), 0.5f, 1e-6);

  // A catalogue template shows its full hit points on both pages, whatever its own count.
  GameActor* ship = Place("S_Battleship");
  ship->CurrHP(10);
  // Gives the ship its second page, so that OnNext below has somewhere to go.
  PlayerInfo::Instance()->NemesisInfo().IsComplete.value(true);
  info->SetActor(ship, 0, true);
  std::string shipFull = W(LocalizeKey::HitPoint) + " : " + std::to_string(ship->HP()) + "/" + std::to_string(ship->HP());
  EXPECT_EQ(Text(Bar::HP), shipFull);
  EXPECT_FLOAT_EQ(Fill(Bar::HP), 1.0f);
  info->OnNext();
  info->OnBack();
  // Coming back to the first page and the refresh of the next frame both write the hit-point bar,
  // and neither may replace the full value with the ship's 10.
  rt().Step(1.0f / 30.0f);
  EXPECT_EQ(Text(Bar::HP), shipFull);
  EXPECT_FLOAT_EQ(Fill(Bar::HP), 1.0f);
}

TEST_F(ActorInfo, AbilitiesHaveASecondPage) {
  PlayerInfo& p = *PlayerInfo::Instance();
  GameActor* ship = Place("S_Battleship");
  info->SetActor(ship, 0, false);
  EXPECT_FALSE(Shown(Bar::NextBtn));
  EXPECT_FALSE(Shown(Bar::Nemesis));
  p.NemesisInfo().IsComplete.value(true);
  // The research was completed after the first SetActor, so the ship is set again before the
  // second page is expected.
  info->SetActor(ship, 0, false);
  ASSERT_TRUE(Shown(Bar::NextBtn));
  EXPECT_EQ(Text(Bar::Nemesis), W(LocalizeKey::Nemesis) + " : " + W(LocalizeKey::Rechargetime) + " 25 " + W(LocalizeKey::Second));
  info->OnNext();
  EXPECT_EQ(Title(), W(LocalizeKey::Nemesis));
  EXPECT_TRUE(Shown(Bar::Nemesis));
  EXPECT_TRUE(Shown(Bar::BackBtn));
  EXPECT_FALSE(Shown(Bar::NextBtn));
  // Bars of the first page have to go when the second one opens, and OnBack has to bring them
  // back.
  EXPECT_FALSE(Shown(Bar::Targets));
  info->OnBack();
  EXPECT_EQ(Title(), ship->ActorName(LanguageKey::None));
  EXPECT_TRUE(Shown(Bar::Targets));

  GameActor* officer = Place("S_Officer");
  info->SetActor(officer, 0, false);
  // The officer has this ability from the start: no research is completed for it here, unlike
  // Nemesis and BladeStorm.
  EXPECT_TRUE(Shown(Bar::Command));
  info->OnNext();
  EXPECT_EQ(Title(), W(LocalizeKey::Command));
  EXPECT_EQ(Text(Bar::Range), W(LocalizeKey::Range) + " : " + std::to_string(officer->ObserverRange()) + " " + W(LocalizeKey::Tile));

  p.BladeStormInfo().IsComplete.value(true);
  p.DragonSkinInfo().IsComplete.value(true);
  GameActor* warrior = Place("S_Warrior");
  info->SetActor(warrior, 0, false);
  // With both researches complete the warrior recovers 200, where the first test shows 100, and
  // the bar is full.
  EXPECT_EQ(Text(Bar::Recovery), W(LocalizeKey::Recovery) + " : 200");
  EXPECT_FLOAT_EQ(Fill(Bar::Recovery), 1.0f);
  EXPECT_EQ(Text(Bar::Armor), W(LocalizeKey::InfantryArmor) + " : 0 / 20");
  info->OnNext();
  EXPECT_EQ(Title(), W(LocalizeKey::BladeStorm));
  EXPECT_TRUE(Shown(Bar::BladeStorm));
}

TEST_F(ActorInfo, TheSecondPageKeepsItsOwnBarsFrameAfterFrame) {
  PlayerInfo::Instance()->NemesisInfo().IsComplete.value(true);
  GameActor* ship = Place("S_Battleship");
  ship->CurrHP(ship->HP() / 2);
  info->SetActor(ship, 0, false);
  info->OnNext();
  ASSERT_FALSE(Shown(Bar::HP));
  // Changed while the second page is open, so the refresh in the next frames has a new value that
  // it could wrongly bring to the screen.
  ship->CurrHP(ship->HP() / 4);
  rt().Step(1.0f / 30.0f);
  rt().Step(1.0f / 30.0f);
  EXPECT_FALSE(Shown(Bar::HP)) << "the refresh showed the first page's hit-point bar";
  EXPECT_TRUE(Shown(Bar::Nemesis));
  EXPECT_TRUE(Shown(Bar::BackBtn));
  // Back on the first page the bar shows the hit points of now.
  info->OnBack();
  EXPECT_TRUE(Shown(Bar::HP));
  // The tolerance is wider than elsewhere because a quarter of the hit points is cut to a whole
  // number.
  EXPECT_NEAR(Fill(Bar::HP), 0.25f, 0.01f);
}

TEST_F(ActorInfo, TheHudsInfoButtonShowsTheSelectionAndCloseForgetsIt) {
  auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD);
  ASSERT_NE(hud, nullptr);
  // SetUp has opened the window, so it is closed first; otherwise the test could not tell that
  // OnInfo opens it.
  GUIController::Instance()->CloseWindow(WindowKey::ActorInfo);
  GameActor* wall = Place("S_Wall", 3);
  hud->SelectActor(wall);
  hud->OnInfo();
  ASSERT_NE(GUIController::Instance()->GetWindow(WindowKey::ActorInfo), nullptr);
  EXPECT_EQ(info->SelectedActor(), wall);
  EXPECT_TRUE(IconShown("Wall3"));
  // Closing has to drop the selected actor as well as the window, so no pointer to an actor that
  // may die later is kept.
  info->OnClose();
  EXPECT_EQ(info->SelectedActor(), nullptr);
  EXPECT_EQ(GUIController::Instance()->GetWindow(WindowKey::ActorInfo), nullptr);
}

TEST_F(ActorInfo, RepairingEverythingLeavesTheBaseToItsOwnRepair) {
  auto* hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD);
  GameActor* cc = CommandCenter();
  GameActor* wall = Place("S_Wall");
  cc->CurrHP(cc->HP() / 2);
  wall->CurrHP(wall->HP() / 2);
  // Far more than the repair costs, so a lack of metal cannot be the reason why something stays
  // damaged.
  PlayerInfo::Instance()->Metal.value(1000000);
  hud->SelectActor(cc);
  // Gives the HUD one frame to work out its price after the damage and the selection.
  rt().Step(1.0f / 30.0f);
  // Taken while the wall is still damaged, because the repair below changes what the price is
  // worked out from. The total has to equal the wall's share alone, although the Command Center is
  // at half its hit points too.
  int price = Window_HUD::DamagedPartPrice(*wall);
  EXPECT_EQ(hud->RepairAllPrice(), price);
  hud->OnRepairAll();
  EXPECT_EQ(cc->CurrHP(), cc->HP() / 2) << "the Command Center has its own Repair";
  EXPECT_EQ(wall->CurrHP(), wall->HP());
  EXPECT_EQ(PlayerInfo::Instance()->Metal.value(), 1000000 - price);
}

}  // namespace
