/*
 * Checks how PlayerInfo starts out, what StartGame resets and whom it notifies, and how research
 * types map to their records. StartGame puts the shared instance into its starting state, stores
 * the name of the saved game and then calls ChangeToWorldScene, which the tests replace with a
 * callback of their own. Values are observable, so the tests also listen for changes to tell a
 * real change from a rewrite of the same value.
 */
#include <string>
#include <vector>

#include "rules/PlayerInfo.h"
#include "support/EngineTest.h"

class PlayerInfoTest : public EngineTest {
 protected:
  PlayerInfo& info() { return *PlayerInfo::Instance(); }
};

TEST_F(PlayerInfoTest, FreshStateBeforeAnyGame) {
  // An object of its own, not the shared instance, so that nothing set earlier can show up in the
  // defaults.
  PlayerInfo fresh;
  EXPECT_TRUE(fresh.IsTestMode);
  EXPECT_FALSE(fresh.IsLodinag);
  EXPECT_EQ(fresh.Version, 1);
  EXPECT_EQ(fresh.SpriteUpdateCount, 5);
  EXPECT_EQ(static_cast<int>(fresh.CurrLanguage.value()), 0);  // English
  // The starting currencies and caps come from the balance tables with StartGame only.
  for (const Observable<int>* v : {&fresh.Metal, &fresh.MaxMetal, &fresh.Energy, &fresh.MaxEnergy, &fresh.MaxPopulation})
    EXPECT_EQ(v->value(), 0);
  EXPECT_TRUE(fresh.LoadGame.empty());
}

TEST_F(PlayerInfoTest, StartGameResetsEverythingAndEntersTheWorld) {
  PlayerInfo& p = info();
  int switches = 0;
  // Runs inside StartGame, so its checks see the state at the moment of the switch, not after the
  // call returns.
  p.ChangeToWorldScene = [&] {
    // The state is complete before the scene switch starts.
    EXPECT_TRUE(p.IsLodinag);
    EXPECT_EQ(p.Metal.value(), 2500);
    ++switches;
  };
  // Each value set from here on differs from its starting value, so a forgotten reset would show:
  // Energy goes from 4000 back to 2500, MaxPopulation from 40 to 20.
  p.Kill.value(77);
  p.Energy.value(4000);
  p.Population.value(12);
  p.Additionalcost = 300;
  p.MaxPopulation.value(40);
  p.SpriteUpdateCount = 1;
  // Any non-null address will do, as only the reset to null is checked. No NuclearLab lies behind
  // it, so it must not be dereferenced.
  p.NuclearLab.value(reinterpret_cast<NuclearLab*>(&switches));
  p.NuclearTimer.TimeSec.value(8);
  p.NuclearTimer.IsDelay.value(true);
  p.InfantryArmorInfo().Level.value(3);
  p.InfantryArmorInfo().IsWait.value(true);
  p.WarriorInfo().IsClose.value(true);
  p.NemesisInfo().Money.value(60000);

  p.StartGame("");

  EXPECT_EQ(switches, 1);
  EXPECT_TRUE(p.IsLodinag);
  EXPECT_FALSE(p.IsTestMode);
  EXPECT_TRUE(p.LoadGame.empty());
  EXPECT_EQ(p.Additionalcost, 0);
  EXPECT_EQ(p.SpriteUpdateCount, 5);
  EXPECT_EQ(p.Kill.value(), 0);
  EXPECT_EQ(p.Energy.value(), 2500);
  EXPECT_EQ(p.MaxEnergy.value(), 5000);
  EXPECT_EQ(p.Metal.value(), 2500);
  EXPECT_EQ(p.MaxMetal.value(), 5000);
  EXPECT_EQ(p.Population.value(), 0);
  EXPECT_EQ(p.MaxPopulation.value(), 20);
  EXPECT_EQ(p.NuclearLab.value(), nullptr);
  EXPECT_EQ(p.NuclearTimer.TimeSec.value(), 0);
  EXPECT_FALSE(p.NuclearTimer.IsDelay.value());
  // Covers all eleven records, including those left untouched above.
  for (PlayerInfo::UpgradeInfo* r : {&p.NuclearPowerInfo(), &p.NuclearDelayInfo(), &p.InfantryArmorInfo(),
                                     &p.InfantryWeaponsInfo(), &p.MachineShipInfo(), &p.PhysicsLabInfo(),
                                     &p.DragonSkinInfo(), &p.BladeStormInfo(), &p.UltraBoostInfo(), &p.NemesisInfo(),
                                     &p.WarriorInfo()}) {
    EXPECT_EQ(r->Level.value(), 0);
    EXPECT_EQ(r->Money.value(), 0);
    EXPECT_EQ(r->TimeSec.value(), 0);
    EXPECT_FALSE(r->IsWait.value());
    EXPECT_FALSE(r->IsComplete.value());
    EXPECT_FALSE(r->IsClose.value());
  }

  // A second start in the same session keeps the given name and switches the scene again.
  p.StartGame("slot1");
  EXPECT_EQ(p.LoadGame, "slot1");
  EXPECT_EQ(switches, 2);
}

TEST_F(PlayerInfoTest, StartGameNotifiesOnlyChangedValuesAndDropsRecordListeners) {
  PlayerInfo& p = info();
  p.ChangeToWorldScene = [] {};
  // Brings the values to their starting state first, so that the second StartGame finds most of
  // them unchanged.
  p.StartGame("");  // currencies at 2500, population 0

  std::vector<std::string> heard;
  // &heard is passed as the listener's owner, and the same vector collects the calls in order.
  p.Energy.valueChanged.Add(&heard, [&] { heard.push_back("energy"); });
  p.Metal.valueChanged.Add(&heard, [&] { heard.push_back("metal"); });
  p.Population.valueChanged.Add(&heard, [&] { heard.push_back("population"); });
  p.Kill.valueChanged2.Add(&heard, [&](const int& v) { heard.push_back("kill " + std::to_string(v)); });
  p.NuclearPowerInfo().Level.valueChanged.Add(&heard, [&] { heard.push_back("old record"); });
  // Makes Kill the one listened value that differs from its start. This change is itself heard,
  // hence the clear() after it.
  p.Kill.value(5);
  heard.clear();

  p.StartGame("");
  // Energy and Metal go from 2500 to 2500 and Population from 0 to 0, so they stay silent. The
  // Kill listener still works after the reset, unlike one on a research record, which has to be
  // added again after StartGame.
  EXPECT_EQ(heard, (std::vector<std::string>{"kill 0"}));

  // The research record was replaced: its old listener hears nothing of the new one.
  p.NuclearPowerInfo().Level.value(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"kill 0"}));
}

TEST_F(PlayerInfoTest, StartGameWithoutSceneSwitchSaysSo) {
  // ChangeToWorldScene is not set here; StartGame must log that and return.
  info().StartGame("");
  EXPECT_TRUE(engine::Debug::Contains("no scene switch"));
}

TEST_F(PlayerInfoTest, EveryResearchTypeHasItsRecordButRepair) {
  PlayerInfo& p = info();
  // Listed in the numeric order of UpgradeType, from 0 for NuclearPower to 10 for Warrior. A type
  // inserted in between shifts the later ones and must be added here at the same place.
  const PlayerInfo::UpgradeInfo* expected[] = {&p.NuclearPowerInfo(),   &p.NuclearDelayInfo(), &p.InfantryWeaponsInfo(),
                                               &p.InfantryArmorInfo(),  &p.MachineShipInfo(),  &p.UltraBoostInfo(),
                                               &p.PhysicsLabInfo(),     &p.NemesisInfo(),      &p.DragonSkinInfo(),
                                               &p.BladeStormInfo(),     &p.WarriorInfo()};
  // Compares addresses, so GetUpgradeInfo must hand out the same record as the named accessor, not
  // a copy.
  for (int t = 0; t < 11; ++t) EXPECT_EQ(p.GetUpgradeInfo(static_cast<UpgradeType>(t)), expected[t]) << t;
  // 11 is Repair, which has no record; -1 lies outside the enumeration. Callers must therefore be
  // ready for null.
  EXPECT_EQ(p.GetUpgradeInfo(static_cast<UpgradeType>(11)), nullptr);
  EXPECT_EQ(p.GetUpgradeInfo(static_cast<UpgradeType>(-1)), nullptr);
}
