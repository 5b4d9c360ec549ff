// Research at the laboratories on the real packs: countdowns of whole seconds that survive the
// loss of their building, the two ordering rules, and the prices after each level.
#include "actors/Biotechnology.h"
#include "actors/EngineeringBay.h"
#include "actors/Factory.h"
#include "actors/GameActorLinks.h"
#include "actors/NuclearLab.h"
#include "actors/Starport.h"
#include "game/ScenarioFile.h"
#include "engine/GameObject.h"
#include "campaign/GameSaveState.h"
#include "campaign/GameSaveSystem.h"
#include "scenario/SaveFolder.h"
#include "scenario/WorldScenario.h"
#include "support/TempDir.h"

namespace {

class Research : public WorldScenario {
 protected:
  void SetUp() override {
    WorldScenario::SetUp();
    PlayerInfo::Instance()->IsLodinag = true;  // no waves: hours of game time pass here
  }
  template <typename T>
  static T* Place(const std::string& name, int tileX = 40, int tileY = 40) {
    return dynamic_cast<T*>(PlaceOn(name, tileX, tileY));
  }
  static PlayerInfo::UpgradeInfo& Info(UpgradeType type) { return *PlayerInfo::Instance()->GetUpgradeInfo(type); }
  void Run(double seconds) { RunUntil(GameTime() + seconds, 0.25f); }
};

TEST_F(Research, EachLaboratoryStandsInThePlayersRecordAndShowsItsPrices) {
  struct Case {
    std::string name;
    UpgradeType first, second;
    int firstPrice, secondPrice;
    bool secondClosed;
  };
  for (const Case& c : {Case{"S_NuclearLab", UpgradeType::NuclearPower, UpgradeType::NuclearDelay, 5000, 5000, false},
                        Case{"S_EngineeringBay", UpgradeType::InfantryWeapons, UpgradeType::InfantryArmor, 5000, 5000, false},
                        Case{"S_Factory", UpgradeType::MachineShop, UpgradeType::UltraBoost, 15000, 30000, true},
                        Case{"S_Starport", UpgradeType::PhysicsLab, UpgradeType::Nemesis, 40000, 60000, true},
                        Case{"S_Biotechnology", UpgradeType::DragonSkin, UpgradeType::BladeStorm, 15000, 30000, true}}) {
    ResearchLab* lab = Place<ResearchLab>(c.name);
    ASSERT_NE(lab, nullptr) << c.name;
    EXPECT_EQ(Info(c.first).Money.value(), c.firstPrice) << c.name;
    EXPECT_EQ(Info(c.second).Money.value(), c.secondPrice) << c.name;
    EXPECT_FALSE(Info(c.first).IsClose.value()) << c.name;
    EXPECT_EQ(Info(c.second).IsClose.value(), c.secondClosed) << c.name;
    lab->Destory();
  }
  PlayerInfo& p = *PlayerInfo::Instance();
  NuclearLab* lab = Place<NuclearLab>("S_NuclearLab");
  // Selected, it has the HUD show both of its researches.
  std::vector<UpgradeType> shown;
  actor_links::Current().activeUpgradeInfo = [&shown](UpgradeType t) { shown.push_back(t); };
  lab->Selected(true);
  lab->Selected(false);
  actor_links::Current().activeUpgradeInfo = nullptr;
  EXPECT_EQ(shown, (std::vector<UpgradeType>{UpgradeType::NuclearPower, UpgradeType::NuclearDelay}));
  EXPECT_EQ(p.NuclearLab.value(), lab);
  EXPECT_EQ(p.Factory.value(), nullptr);
  lab->Destory();
  EXPECT_EQ(p.NuclearLab.value(), nullptr);
}

TEST_F(Research, AnExclusiveResearchClosesItsSiblingAndCompletesAfterItsTime) {
  EngineeringBay* bay = Place<EngineeringBay>("S_EngineeringBay");
  bay->OnUpgrade(UpgradeType::InfantryWeapons);
  PlayerInfo::UpgradeInfo& weapons = Info(UpgradeType::InfantryWeapons);
  EXPECT_EQ(weapons.TimeSec.value(), 900);
  EXPECT_TRUE(weapons.IsWait.value());
  EXPECT_TRUE(Info(UpgradeType::InfantryArmor).IsClose.value());
  bay->OnUpgrade(UpgradeType::InfantryWeapons);  // ordered again while running: one count only
  bay->OnUpgrade(UpgradeType::Nemesis);          // not a research of this building
  Run(899.5);
  EXPECT_EQ(weapons.TimeSec.value(), 1);
  EXPECT_EQ(weapons.Level.value(), 0);
  Run(1);
  EXPECT_EQ(weapons.Level.value(), 1);
  EXPECT_EQ(weapons.Money.value(), 10000);
  EXPECT_FALSE(weapons.IsWait.value());
  EXPECT_FALSE(weapons.IsComplete.value());
  EXPECT_FALSE(Info(UpgradeType::InfantryArmor).IsClose.value());
  EXPECT_EQ(Info(UpgradeType::Nemesis).TimeSec.value(), 0);
}

TEST_F(Research, ACountdownSurvivesItsLaboratoryAndResumesInTheNextOne) {
  EngineeringBay* bay = Place<EngineeringBay>("S_EngineeringBay");
  bay->OnUpgrade(UpgradeType::InfantryWeapons);
  Run(300.1);
  bay->Hit(bay->CurrHP());
  Run(bay->DestroyTime() - 0.2);  // the ruin still counts until it is removed
  Run(0.3);
  PlayerInfo::UpgradeInfo& weapons = Info(UpgradeType::InfantryWeapons);
  const int left = weapons.TimeSec.value();
  EXPECT_EQ(left, 900 - 300 - static_cast<int>(bay->DestroyTime()));
  EXPECT_TRUE(weapons.IsWait.value());
  Run(100);
  EXPECT_EQ(weapons.TimeSec.value(), left);  // paused while no bay stands

  Place<EngineeringBay>("S_EngineeringBay", 44, 44);
  Place<EngineeringBay>("S_EngineeringBay", 36, 36);  // a second bay does not count as well
  Run(left - 0.5);
  EXPECT_EQ(weapons.Level.value(), 0);
  Run(1);
  EXPECT_EQ(weapons.Level.value(), 1);
  EXPECT_FALSE(Info(UpgradeType::InfantryArmor).IsClose.value());
}

TEST_F(Research, APrerequisiteOpensTheSecondResearchOnlyOnceTheFirstIsDone) {
  Factory* factory = Place<Factory>("S_Factory");
  PlayerInfo::UpgradeInfo& shop = Info(UpgradeType::MachineShop);
  PlayerInfo::UpgradeInfo& boost = Info(UpgradeType::UltraBoost);
  EXPECT_TRUE(boost.IsClose.value());
  factory->OnUpgrade(UpgradeType::MachineShop);
  EXPECT_EQ(shop.TimeSec.value(), 3600);
  EXPECT_TRUE(boost.IsClose.value());
  Run(3600.5);
  EXPECT_EQ(shop.Level.value(), 1);
  EXPECT_EQ(shop.Money.value(), 0);
  EXPECT_TRUE(shop.IsComplete.value());
  EXPECT_FALSE(boost.IsClose.value());

  factory->OnUpgrade(UpgradeType::UltraBoost);
  EXPECT_FALSE(shop.IsClose.value());  // ordering closes nothing here
  Run(7200.5);
  EXPECT_TRUE(boost.IsComplete.value());
  EXPECT_EQ(boost.Money.value(), 0);

  // A factory built after both are done shows them done, not at their first price again.
  factory->Destory();
  Place<Factory>("S_Factory", 44, 44);
  EXPECT_EQ(shop.Money.value(), 0);
  EXPECT_FALSE(boost.IsClose.value());
}

TEST_F(Research, TheLastLevelCompletesAResearchForGood) {
  NuclearLab* lab = Place<NuclearLab>("S_NuclearLab");
  PlayerInfo::UpgradeInfo& power = Info(UpgradeType::NuclearPower);
  power.Level.value(2);
  lab->OnUpgrade(UpgradeType::NuclearPower);  // no third level
  EXPECT_EQ(power.TimeSec.value(), 0);
  EXPECT_FALSE(power.IsWait.value());
  EXPECT_FALSE(Info(UpgradeType::NuclearDelay).IsClose.value());

  EngineeringBay* bay = Place<EngineeringBay>("S_EngineeringBay", 44, 44);
  PlayerInfo::UpgradeInfo& armor = Info(UpgradeType::InfantryArmor);
  armor.Level.value(4);
  bay->OnUpgrade(UpgradeType::InfantryArmor);
  EXPECT_EQ(armor.TimeSec.value(), 14400);
  Run(14400.5);
  EXPECT_EQ(armor.Level.value(), 5);
  EXPECT_EQ(armor.Money.value(), 0);
  EXPECT_TRUE(armor.IsComplete.value());
}

// A saved game carries the research records; the laboratory it brings back resumes the count,
// and its storages count once toward the caps.
class ResearchSaved : public Research {
 protected:
  SaveFolder saves;
};

TEST_F(ResearchSaved, ALoadedGameResumesItsResearchAndCountsItsStoragesOnce) {
  Place<EngineeringBay>("S_EngineeringBay")->OnUpgrade(UpgradeType::InfantryArmor);
  Place<GameActor>("S_EnergyStorage", 44, 44);
  Run(100.1);
  ASSERT_EQ(Info(UpgradeType::InfantryArmor).TimeSec.value(), 800);
  ASSERT_TRUE(GameSaveSystem::SaveGame("Armour"));

  engine::Runtime::Reset();
  Enter("Armour");
  PlayerInfo& p = *PlayerInfo::Instance();
  ASSERT_NE(p.EngineeringBay.value(), nullptr);
  EXPECT_EQ(p.MaxEnergy.value(), 10000);
  PlayerInfo::UpgradeInfo& armor = Info(UpgradeType::InfantryArmor);
  EXPECT_EQ(armor.TimeSec.value(), 800);
  EXPECT_TRUE(Info(UpgradeType::InfantryWeapons).IsClose.value());
  p.IsLodinag = true;
  // The countdown goes on while the loading bar runs (under a second of game time).
  Run(798.5);
  EXPECT_EQ(armor.Level.value(), 0);
  Run(2);
  EXPECT_EQ(armor.Level.value(), 1);
  EXPECT_FALSE(Info(UpgradeType::InfantryWeapons).IsClose.value());
}

}  // namespace
