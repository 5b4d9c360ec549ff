// The upgrade information window on the real packs: bar lengths and texts per research, the
// warrior warnings, the live energy check of Confirm, and what confirming starts and costs.
#include <string>

#include "game/ScenarioFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/LTWord.h"
#include "rules/GameDatas.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/Window_UpgradeInfo.h"

namespace {

// Opens the real upgrade window over a running world, fills it through SetUpgradeInfo and reads
// the result back from its child objects by path. Data goes both ways: the tests set energy and
// research records on the shared player, and Confirm writes to the same player when it starts a
// research. SetUpgradeInfo has to come before the checks, and where the button follows the energy
// a frame must be stepped before its state is read. The pages for warriors take a placed soldier
// instead of a laboratory.
class UpgradeInfoWindow : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    PlayerInfo::Instance()->IsLodinag = true;  // no waves
    win = GUIController::Instance()->OpenWindow<Window_UpgradeInfo>(WindowKey::UpgradeInfo);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the window
    // pointer without checking it.
    ASSERT_NE(win, nullptr);
  }
  // Each call moves six columns on along row 30 (20, 26, 32 and so on), so buildings and soldiers
  // do not claim each other's tiles. The fourteenth call reaches column 98; one more would leave
  // the 100-column grid.
  GameActor* Place(const std::string& name, int level = 1) { return PlaceOn(name, 20 + 6 * placed++, 30, level); }
  // The path is relative to the "Window" child and must exist, because the result of Find is used
  // directly.
  engine::GameObject* W(const std::string& path) const { return win->transform().Find("Window/" + path)->gameObject(); }
  bool Shown(const std::string& path) const { return W(path)->activeSelf(); }
  float Fill(const std::string& path) const { return W(path)->GetComponent<engine::Image>()->fillAmount; }
  std::string Text(const std::string& path) const { return W(path)->GetComponent<engine::Text>()->text; }
  // Returns the live record by reference, so a value set through it is what the window and the
  // laboratories see.
  static PlayerInfo::UpgradeInfo& Record(UpgradeType t) { return *PlayerInfo::Instance()->GetUpgradeInfo(t); }

  // Not to be used after a Confirm that was paid, since that closes the window.
  Window_UpgradeInfo* win = nullptr;
  int placed = 0;
};

TEST_F(UpgradeInfoWindow, BarsShowWhatTheNextLevelBrings) {
  using K = LocalizeKey;
  auto word = [](K k) { return LTWord::Word(k); };
  struct Case {
    UpgradeType type;
    int level;
    bool complete;  // both the slot's flag and the player's record
    float current, next;
    std::string text;  // empty: no bar
  };
  const std::string tile = " " + word(K::Tile);
  // The current fill is the level over the bar's steps, and the next fill is one step more:
  // weapons at level 2 of 4 give 0.5 and 0.75. Completion forces the current fill to 1 but leaves
  // the next one as computed, hence 0.75 behind a full weapons bar and 1.5 for nuclear power at
  // level 2 of 2. Single-step researches have a next fill of 1 in either state. The text drops its
  // "+" part once complete.
  const Case cases[] = {
      {UpgradeType::NuclearPower, 1, false, 0.5f, 1.0f,
       word(K::DamageRange) + " : " + std::to_string(GameDatas::DamageRange(1)) + " + " +
           std::to_string(GameDatas::DamageRange(2) - GameDatas::DamageRange(1)) + tile},
      {UpgradeType::NuclearPower, 2, true, 1.0f, 1.5f, word(K::DamageRange) + " : " + std::to_string(GameDatas::DamageRange(2)) + tile},
      {UpgradeType::InfantryWeapons, 2, false, 0.5f, 0.75f, word(K::InfantryWeapons) + " : 30% + 15%"},
      {UpgradeType::InfantryWeapons, 2, true, 1.0f, 0.75f, word(K::InfantryWeapons) + " : 30%"},
      {UpgradeType::InfantryArmor, 0, false, 0.0f, 0.25f, word(K::InfantryArmor) + " : 0 + 5"},
      {UpgradeType::UltraBoost, 0, false, 0.0f, 1.0f, word(K::AttackSpeed) + " : " + std::to_string(GameDatas::AttackSpeed()) + "%"},
      {UpgradeType::DragonSkin, 1, true, 1.0f, 1.0f, word(K::Recovery) + " : " + std::to_string(GameDatas::RecoveryPower())},
      {UpgradeType::MachineShop, 0, false, 0, 0, ""},
      {UpgradeType::BladeStorm, 0, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Record(c.type).IsComplete.value(c.complete);
    // The weapons level is kept in step with the level passed to the window, and is put back to 0
    // for other researches so that no case inherits it.
    Record(UpgradeType::InfantryWeapons).Level.value(c.type == UpgradeType::InfantryWeapons ? c.level : 0);
    // No actor is needed to draw a page; one matters only when Confirm has to order the research
    // from a laboratory.
    win->SetUpgradeInfo(nullptr, c.type, c.level, 5000, true, c.complete, false);
    std::string name = std::string(Window_UpgradeInfo::IconName(c.type));
    ASSERT_EQ(Shown("Bar"), !c.text.empty()) << name;
    EXPECT_TRUE(Shown("UpgradeIcon/" + name)) << name;
    EXPECT_EQ(Shown("Button_Confirm"), !c.complete) << name;
    EXPECT_EQ(Shown("UpgradeTime"), !c.complete) << name;
    // Researches without a bar stop here, since the fills and texts below belong to a bar that is
    // hidden.
    if (c.text.empty()) continue;
    EXPECT_FLOAT_EQ(Fill("Bar/FillMask"), c.current) << name;
    EXPECT_FLOAT_EQ(Fill("Bar/FillMaskUp"), c.next) << name;
    EXPECT_EQ(Text("Bar/Text"), c.text) << name;
    EXPECT_EQ(Text("UpgradeIcon/" + name + "/Level/Text"), std::to_string(c.level)) << name;
  }
}

TEST_F(UpgradeInfoWindow, ConfirmFollowsTheEnergyOnlyWhenAskedTo) {
  PlayerInfo& p = *PlayerInfo::Instance();
  GameActor* lab = Place("S_NuclearLab");
  // Ten short: disabled, and enabled in the first frame the energy reaches the price.
  p.Energy.value(4990);
  // The last three flags are available, complete and follow the energy. Here the research is not
  // available yet, but the window may enable it by itself.
  win->SetUpgradeInfo(lab, UpgradeType::NuclearPower, 0, 5000, false, false, true);
  // The energy is compared during the frame update, so the button changes only after a step.
  rt().Step(1.0f / 30.0f);
  EXPECT_TRUE(Shown("Button_Disable"));
  EXPECT_EQ(Text("Button_Confirm/Text"), "5000");
  // Called directly, past the disabled button, to show that the handler itself refuses.
  win->OnConfirm();
  EXPECT_EQ(p.Energy.value(), 4990);
  // Exactly the price is enough; 4999 further down is not.
  p.Energy.value(5000);
  rt().Step(1.0f / 30.0f);
  EXPECT_FALSE(Shown("Button_Disable"));
  p.Energy.value(4999);
  rt().Step(1.0f / 30.0f);
  EXPECT_TRUE(Shown("Button_Disable"));

  // A locked research stays disabled whatever the energy.
  p.Energy.value(100000);
  // The same call without the follow flag: unavailable now means locked, and even twenty times the
  // price does not open it.
  win->SetUpgradeInfo(lab, UpgradeType::NuclearPower, 0, 5000, false, false, false);
  rt().Step(1.0f / 30.0f);
  EXPECT_TRUE(Shown("Button_Disable"));
  win->OnConfirm();
  EXPECT_FALSE(Record(UpgradeType::NuclearPower).IsWait.value());
  EXPECT_EQ(p.Energy.value(), 100000);

  // Available and paid: the laboratory starts it, the energy goes, the window closes.
  win->SetUpgradeInfo(lab, UpgradeType::NuclearPower, 0, 5000, true, false, false);
  // Checked without stepping a frame, as SetUpgradeInfo sets the button at once when it is not
  // following the energy.
  EXPECT_FALSE(Shown("Button_Disable"));
  EXPECT_EQ(Text("UpgradeTime/Text"), GameDatas::GetUpgradeTimeString(UpgradeType::NuclearPower, 0));
  win->OnConfirm();
  EXPECT_TRUE(Record(UpgradeType::NuclearPower).IsWait.value());
  EXPECT_EQ(p.Energy.value(), 95000);
  EXPECT_EQ(GUIController::Instance()->GetWindow(WindowKey::UpgradeInfo), nullptr);
}

TEST_F(UpgradeInfoWindow, ConfirmThatCanNoLongerBePaidTakesNothing) {
  PlayerInfo& p = *PlayerInfo::Instance();
  GameActor* lab = Place("S_NuclearLab");
  p.Energy.value(6000);
  // The follow flag is off, so the button stays enabled when the energy drops, and only the check
  // inside Confirm can stop the order.
  win->SetUpgradeInfo(lab, UpgradeType::NuclearDelay, 0, 5000, true, false, false);
  p.Energy.value(100);  // spent elsewhere while the window was open
  win->OnConfirm();
  EXPECT_EQ(p.Energy.value(), 100);
  EXPECT_FALSE(Record(UpgradeType::NuclearDelay).IsWait.value());
}

TEST_F(UpgradeInfoWindow, TheWarriorPageWarnsWhatIsMissing) {
  struct Case {
    const char* templ;
    int level;
    bool biotechnology;
    const char* warning;  // null: none
  };
  // Infantry need level 5 and officers level 3. The level is judged before the building: infantry
  // at level 3 without a Biotechnology get "Warning5" alone, and "WarningBuilding" appears only
  // once the level is reached.
  const Case cases[] = {
      {"S_Infantry", 3, false, "Warning5"}, {"S_Infantry", 3, true, "Warning5"},
      {"S_Officer", 2, true, "Warning3"},   {"S_Infantry", 5, false, "WarningBuilding"},
      {"S_Officer", 3, false, "WarningBuilding"}, {"S_Infantry", 5, true, nullptr},
  };
  GameActor* bio = nullptr;
  for (const Case& c : cases) {
    // The building stays up across neighbouring cases that want it, and is destroyed and forgotten
    // when a case needs it gone, so a later case places a new one.
    if (c.biotechnology && !bio) bio = Place("S_Biotechnology");
    if (!c.biotechnology && bio) {
      bio->Destory();
      bio = nullptr;
    }
    GameActor* soldier = Place(c.templ, c.level);
    win->SetUpgradeInfo(soldier, UpgradeType::Warrior, 0, 5000, true, false, false);
    // All three are checked every time, so a second warning showing beside the expected one fails
    // too.
    for (const char* w : {"Warning5", "Warning3", "WarningBuilding"})
      EXPECT_EQ(Shown(w), c.warning && std::string(c.warning) == w) << c.templ << " " << c.level << " " << w;
    EXPECT_FALSE(Shown("Bar"));
  }
  EXPECT_FALSE(Text("Warning5").empty());
}

}  // namespace
