// The HUD's research slots in a real game: what a selected laboratory or soldier shows, how
// a slot follows its research record, and what pressing it opens or does.
#include <string>

#include "actors/Soldier.h"
#include "game/ScenarioFile.h"
#include "campaign/GameSaveSystem.h"
#include "scenario/SaveFolder.h"
#include "engine/ui/Text.h"
#include "base/DurationText.h"
#include "scenario/WorldScenario.h"
#include "ui/GUIController.h"
#include "ui/Window_HUD.h"
#include "ui/Window_UpgradeInfo.h"

namespace {

// Selects actors, writes the player's research records and energy or calls OnUpgrade, then reads
// back what the widgets show. Slot and Record give the two sides of one UpgradeType, the HUD
// widgets and the data behind them. Checks mostly come straight after a write with no frame
// stepped between, so a slot has to react to the change itself, not to a later update. The base
// SetUp has to run first, since the HUD is looked up in the world it enters.
class ResearchSlots : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    PlayerInfo::Instance()->IsLodinag = true;  // no waves
    hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD);
    ASSERT_NE(hud, nullptr);
  }
  // Each call moves six tiles along x, to 20, 26, 32 and so on, so actors placed in one test do
  // not share a tile.
  GameActor* Place(const std::string& name, int level = 1) { return PlaceOn(name, 20 + 6 * placed++, 30, level); }
  // A null object counts as not shown, so a false result alone does not prove that the widget
  // exists.
  static bool Shown(const engine::GameObject* o) { return o && o->activeSelf(); }
  Window_HUD::UpgradeInfo& Slot(UpgradeType t) { return hud->UpgradeSlot(t); }
  static PlayerInfo::UpgradeInfo& Record(UpgradeType t) { return *PlayerInfo::Instance()->GetUpgradeInfo(t); }
  // Null while the window is closed; the tests rely on that to tell whether a press opened it.
  static Window_UpgradeInfo* OpenInfo() { return GUIController::Instance()->GetWindow<Window_UpgradeInfo>(WindowKey::UpgradeInfo); }
  static bool Disabled(Window_UpgradeInfo* w) { return w->transform().Find("Window/Button_Disable")->gameObject()->activeSelf(); }
  // Walks the enum from 0 to Warrior, so a type added after Warrior would go uncounted.
  int ShownSlots() {
    int n = 0;
    for (int t = 0; t <= static_cast<int>(UpgradeType::Warrior); ++t) n += Shown(Slot(static_cast<UpgradeType>(t)).Main);
    return n;
  }

  Window_HUD* hud = nullptr;
  int placed = 0;
};

TEST_F(ResearchSlots, ASelectedLaboratoryShowsItsTwoSlotsUntilTheSelectionChanges) {
  GameActor* lab = Place("S_EngineeringBay");
  hud->SelectActor(lab);
  EXPECT_TRUE(Shown(Slot(UpgradeType::InfantryWeapons).Main));
  EXPECT_TRUE(Shown(Slot(UpgradeType::InfantryArmor).Main));
  // With the two slots named above, a count of 2 proves that no other slot is showing.
  EXPECT_EQ(ShownSlots(), 2);
  EXPECT_EQ(Slot(UpgradeType::InfantryWeapons).PriceText->text, "5000");
  EXPECT_FALSE(Shown(Slot(UpgradeType::InfantryWeapons).Level));  // nothing researched yet: no badge
  hud->SelectActor(Place("S_Wall"));
  EXPECT_EQ(ShownSlots(), 0);
  // A soldier shows the warrior conversion; clearing the selection hides it.
  hud->SelectActor(Place("S_Infantry"));
  EXPECT_TRUE(Shown(Slot(UpgradeType::Warrior).Main));
  EXPECT_EQ(ShownSlots(), 1);
  hud->SelectActor(nullptr);
  EXPECT_EQ(ShownSlots(), 0);
}

TEST_F(ResearchSlots, PricesAreWhiteWhenAffordableAndFollowTheEnergy) {
  PlayerInfo& p = *PlayerInfo::Instance();
  hud->SelectActor(Place("S_NuclearLab"));
  engine::Text* price = Slot(UpgradeType::NuclearPower).PriceText;
  p.Energy.value(4999);
  // White has green at 1 and the colour for too little energy has it at 0, so this channel alone
  // tells them apart. 4999 and 5000 lie on either side of the price.
  EXPECT_EQ(price->color.g, 0.0f);
  p.Energy.value(5000);
  EXPECT_EQ(price->color.g, 1.0f);
}

TEST_F(ResearchSlots, TheLevelBadgeAndTheCompletionMarkFollowTheRecord) {
  Window_HUD::UpgradeInfo& slot = Slot(UpgradeType::NuclearPower);
  PlayerInfo::UpgradeInfo& record = Record(UpgradeType::NuclearPower);
  // Going up to 1 and back makes the drop to 0 a real change, so the badge must be hidden again,
  // not merely start hidden.
  record.Level.value(1);
  record.Level.value(0);
  EXPECT_FALSE(Shown(slot.Level));
  record.Level.value(1);
  EXPECT_TRUE(Shown(slot.Level));
  record.IsComplete.value(true);
  EXPECT_FALSE(Shown(slot.Level));  // one level done: the mark says it all
  EXPECT_TRUE(Shown(slot.Complete));
  EXPECT_FALSE(Shown(slot.energyImg));
  record.Level.value(2);
  EXPECT_TRUE(Shown(slot.Level));
  EXPECT_EQ(slot.LevelText->text, "2");
  EXPECT_TRUE(Shown(slot.Complete));

  // A running research shows its timer and the greyed picture.
  Window_HUD::UpgradeInfo& armour = Slot(UpgradeType::InfantryArmor);
  PlayerInfo::UpgradeInfo& armourRecord = Record(UpgradeType::InfantryArmor);
  // 3601 seconds is 1 hour, 0 minutes and 1 second, which fills the clock text's three fields as
  // 01:00:01.
  armourRecord.TimeSec.value(3601);
  armourRecord.IsWait.value(true);
  EXPECT_TRUE(Shown(armour.Timer));
  EXPECT_TRUE(Shown(armour.IconGS));
  EXPECT_FALSE(Shown(armour.Info));
  EXPECT_EQ(armour.TimerText->text, "01:00:01");
}

TEST_F(ResearchSlots, PressingASlotOpensTheUpgradeWindowWithWhatCanBeDone) {
  PlayerInfo& p = *PlayerInfo::Instance();
  GameActor* factory = Place("S_Factory");
  hud->SelectActor(factory);
  // UltraBoost waits for MachineShop: locked, greyed, and the window can only be read.
  Window_HUD::UpgradeInfo& locked = Slot(UpgradeType::UltraBoost);
  ASSERT_TRUE(Shown(locked.IconGS));
  // Plenty of energy, so the disabled button below can only come from the lock and not from the
  // price.
  p.Energy.value(100000);
  hud->OnUpgrade(locked);
  Window_UpgradeInfo* info = OpenInfo();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Type(), UpgradeType::UltraBoost);
  EXPECT_FALSE(info->IsMoneyCheck());
  EXPECT_TRUE(Disabled(info));

  // One energy short: the window watches the energy; at the price it can be confirmed.
  Window_HUD::UpgradeInfo& shop = Slot(UpgradeType::MachineShop);
  // The info pointer fetched above is read again after each press, so this relies on the open
  // window being reused.
  p.Energy.value(shop.price - 1);
  hud->OnUpgrade(shop);
  EXPECT_TRUE(info->IsMoneyCheck());
  EXPECT_TRUE(Disabled(info));
  p.Energy.value(shop.price);
  hud->OnUpgrade(shop);
  EXPECT_FALSE(info->IsMoneyCheck());
  EXPECT_FALSE(Disabled(info));
  EXPECT_EQ(info->UpgradeActor(), factory);
  EXPECT_EQ(info->Price(), 15000);

  // Nothing selected: nothing opens.
  GUIController::Instance()->CloseWindow(WindowKey::UpgradeInfo);
  hud->SelectActor(nullptr);
  hud->OnUpgrade(shop);
  EXPECT_EQ(OpenInfo(), nullptr);
}

TEST_F(ResearchSlots, AVeteranSoldierBecomesAWarriorAtOnce) {
  PlayerInfo& p = *PlayerInfo::Instance();
  GameActor* recruit = Place("S_Infantry", 3);
  hud->SelectActor(recruit);
  p.Energy.value(100000);
  hud->OnUpgrade(Slot(UpgradeType::Warrior));
  ASSERT_NE(OpenInfo(), nullptr);  // not trained enough: the window explains why
  GUIController::Instance()->CloseWindow(WindowKey::UpgradeInfo);

  // Stands before the veteran is selected; with it and level 5 the slot is no longer greyed.
  Place("S_Biotechnology");
  GameActor* veteran = Place("S_Infantry", 5);
  hud->SelectActor(veteran);
  Window_HUD::UpgradeInfo& warrior = Slot(UpgradeType::Warrior);
  EXPECT_FALSE(Shown(warrior.IconGS));
  EXPECT_EQ(warrior.price, 5000);
  hud->OnUpgrade(warrior);
  EXPECT_EQ(OpenInfo(), nullptr);
  EXPECT_EQ(p.Energy.value(), 95000);
  // The conversion swaps actors: the selection moves to the warrior and the veteran's object is
  // switched off. The price of 5000 leaves 95000 of the 100000 energy.
  ASSERT_NE(hud->SelectedActor(), nullptr);
  EXPECT_EQ(hud->SelectedActor()->ActorName(LanguageKey::English), "Warrior");
  EXPECT_FALSE(veteran->gameObject()->activeSelf());
}

// A loaded game's slots start from its records, not from the template's pictures.
class ResearchSlotsSaved : public ResearchSlots {
 protected:
  // As a fixture member it is built before SetUp and destroyed after TearDown, so it outlasts the
  // world that saves into it.
  SaveFolder saves;
};

TEST_F(ResearchSlotsSaved, ALoadedGameShowsItsLevelsPricesAndCountdowns) {
  GameActor* bay = Place("S_EngineeringBay");
  Record(UpgradeType::InfantryWeapons).Level.value(2);
  // Started through the actor rather than by writing the record, so a real countdown is running
  // when the game is saved.
  bay->OnUpgrade(UpgradeType::InfantryArmor);
  RunUntil(GameTime() + 10.5, 0.25f);
  ASSERT_TRUE(GameSaveSystem::SaveGame("Slots"));

  // Ends the running world, so the hud and bay pointers from before must not be used; the HUD and
  // the records are fetched anew after Enter.
  engine::Runtime::Reset();
  Enter("Slots");
  hud = GUIController::Instance()->GetWindow<Window_HUD>(WindowKey::HUD);
  ASSERT_NE(hud, nullptr);
  Window_HUD::UpgradeInfo& weapons = Slot(UpgradeType::InfantryWeapons);
  PlayerInfo::UpgradeInfo& record = Record(UpgradeType::InfantryWeapons);
  EXPECT_EQ(record.Level.value(), 2);
  EXPECT_TRUE(Shown(weapons.Level));
  EXPECT_EQ(weapons.LevelText->text, "2");
  EXPECT_EQ(weapons.price, record.Money.value());
  EXPECT_EQ(weapons.PriceText->text, std::to_string(record.Money.value()));
  Window_HUD::UpgradeInfo& armour = Slot(UpgradeType::InfantryArmor);
  EXPECT_TRUE(Shown(armour.Timer));
  EXPECT_TRUE(Shown(armour.IconGS));
  // The expected text is built from the loaded record, so the check does not depend on how many
  // seconds remain.
  EXPECT_EQ(armour.TimerText->text, DurationText(Record(UpgradeType::InfantryArmor).TimeSec.value(), DurationStyle::Clock));
  // The weapons research is closed while the armour one runs: greyed.
  EXPECT_TRUE(Shown(weapons.IconGS));
}

}  // namespace
