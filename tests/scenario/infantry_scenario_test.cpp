// Infantry on the real packs, placed through the scenario file in a new game: miners fill the
// metal store, a medic tends the worst wound first, a gunner hits three, officers lift the
// infantry around them, and a veteran becomes a warrior that regenerates and storms.
#include <set>

#include "actors/GameActorLinks.h"
#include "actors/Gunner.h"
#include "actors/Officer.h"
#include "actors/Soldier.h"
#include "actors/Warrior.h"
#include "actors/Zombie.h"
#include "game/ScenarioFile.h"
#include "rules/GameDatas.h"
#include "scenario/WorldScenario.h"
#include "world/WorldManager.h"

namespace {

class InfantryScenario : public WorldScenario {
 protected:
  // Places one actor of a template on a tile and returns it.
  template <typename T = GameActor>
  static T* Place(const std::string& name, int x, int y, int level = 1) {
    std::string error;
    nlohmann::json entry = {{"template", name}, {"tileX", x}, {"tileY", y}, {"level", level}};
    EXPECT_TRUE(ScenarioFile::PlaceScenario(nlohmann::json::array({entry}), error)) << error;
    const auto& here = WorldManager::WorldMgr->GetTileInfo(x, y)->actors;
    return here.empty() ? nullptr : dynamic_cast<T*>(here.back());
  }
  static PlayerInfo& Player() { return *PlayerInfo::Instance(); }
  static void Research(UpgradeType type) { Player().GetUpgradeInfo(type)->IsComplete.value(true); }
};

TEST_F(InfantryScenario, MinersNextToAMineFillTheMetalStoreToItsCap) {
  // The starting base has a mine on tile (44, 47); four miners work it from its sides.
  int start = Player().MaxMetal.value() - 300;
  Player().Metal.value(start);
  for (auto [x, y] : {std::pair{43, 47}, {45, 47}, {44, 46}, {44, 48}}) ASSERT_NE(Place<Soldier>("S_Miner", x, y), nullptr);
  RunUntil(2);
  EXPECT_GT(Player().Metal.value(), start);
  RunUntil(20);
  EXPECT_EQ(Player().Metal.value(), Player().MaxMetal.value());
}

TEST_F(InfantryScenario, AMedicHealsTheMostWoundedSoldierFirst) {
  Place("S_Medic", 60, 60);
  auto* scratched = Place<Soldier>("S_Infantry", 61, 60);
  auto* wounded = Place<Soldier>("S_Infantry", 59, 61);
  scratched->CurrHP(scratched->HP() - 40);
  wounded->CurrHP(wounded->HP() - 200);
  RunUntil(1.5);
  EXPECT_GT(wounded->CurrHP(), wounded->HP() - 200);
  EXPECT_EQ(scratched->CurrHP(), scratched->HP() - 40);
  RunUntil(15);
  EXPECT_EQ(wounded->CurrHP(), wounded->HP());
  EXPECT_EQ(scratched->CurrHP(), scratched->HP());
}

TEST_F(InfantryScenario, AGunnerHitsThreeZombiesAtOnce) {
  // Three zombies penned in by mines, so they stand still: one in front, two on its far
  // diagonals.
  const std::set<std::pair<int, int>> pen = {{68, 50}, {69, 49}, {69, 51}};
  for (int x = 67; x <= 71; ++x)
    for (int y = 48; y <= 52; ++y)
      if (!pen.count({x, y})) Place("S_Mine", x, y);
  std::vector<GameActor*> zombies = {Place("S_Zombie_1", 68, 50), Place("S_Zombie_1", 69, 49), Place("S_Zombie_1", 69, 51)};
  auto* gunner = Place<Gunner>("S_Gunner", 64, 50);
  ASSERT_NE(gunner, nullptr);
  bool allAtOnce = false;
  for (int i = 0; i < 90 && !allAtOnce; ++i) {
    rt().Step(1.0f / 30.0f);
    int hurt = 0;
    for (GameActor* z : zombies) hurt += z->CurrHP() < z->HP() * 3;
    ASSERT_TRUE(hurt == 0 || hurt == 3) << hurt << " hurt after frame " << i;
    allAtOnce = hurt == 3;
  }
  EXPECT_TRUE(allAtOnce);
  EXPECT_EQ(gunner->LevelExp(), 3 * GameDatas::Tables().experience.hit);
}

TEST_F(InfantryScenario, AnOfficersAuraLiftsTheInfantryAroundIt) {
  auto* soldier = Place<Soldier>("S_Infantry", 60, 60);
  auto* sniper = Place<Soldier>("S_Sniper", 70, 70);
  float plain = soldier->AimDelay;
  float sniperPlain = sniper->AimDelay;
  auto* officer = Place<Officer>("S_Officer", 61, 60, 3);
  ASSERT_NE(officer, nullptr);
  EXPECT_NEAR(soldier->AimDelay, plain - 0.5f, 1e-5f);
  EXPECT_NEAR(sniper->AimDelay, sniperPlain, 1e-5f);  // out of its range
  RunUntil(1);
  officer->Hit(100000);  // its fall ends the aura
  EXPECT_NEAR(soldier->AimDelay, plain, 1e-5f);
}

TEST_F(InfantryScenario, AVeteranBecomesAWarriorThatRegeneratesAndStorms) {
  GameActor* selected = nullptr;
  actor_links::Current().selectHudActor = [&](GameActor* a) { selected = a; };
  auto* veteran = Place<Soldier>("S_Infantry", 60, 60, 5);
  ASSERT_EQ(veteran->Level(), veteran->MaxLevel());
  int population = Player().Population.value();
  int extra = Player().Additionalcost;
  veteran->OnUpgrade(UpgradeType::Warrior);

  EXPECT_FALSE(veteran->InPlay());
  auto* warrior = dynamic_cast<Warrior*>(selected);
  ASSERT_NE(warrior, nullptr);
  EXPECT_EQ(warrior->ActorName(LanguageKey::English), "Warrior");
  EXPECT_EQ(std::pair(warrior->TileX, warrior->TileY), std::pair(60, 60));
  EXPECT_EQ(Player().Population.value(), population);
  EXPECT_EQ(Player().Additionalcost, extra - veteran->Cost() + GameDatas::Tables().warrior.cost);

  // Badly hurt, it heals itself and arms its storm 5 s later.
  Research(UpgradeType::BladeStorm);
  warrior->Hit(3000);
  int hurt = warrior->CurrHP();
  RunUntil(rt().time() + 5.2);
  EXPECT_GE(warrior->CurrHP(), hurt + 500);
  EXPECT_TRUE(warrior->IsSkill());

  // The next fight is a spin that hits every zombie within two tiles, turn after turn.
  std::vector<GameActor*> horde = {Place("S_Zombie_3", 61, 60), Place("S_Zombie_3", 62, 61), Place("S_Zombie_3", 58, 58)};
  bool stormed = false;
  for (int i = 0; i < 30 * 10 && !stormed; ++i) {
    rt().Step(1.0f / 30.0f);
    stormed = warrior->InStorm() && horde[1]->CurrHP() < horde[1]->HP() * 3 && horde[2]->CurrHP() < horde[2]->HP() * 3;
  }
  EXPECT_TRUE(stormed);
  RunUntil(rt().time() + 10);
  EXPECT_EQ(warrior->SkillCount(), 0);
  EXPECT_FALSE(warrior->IsSkill());
  EXPECT_NE(warrior->CurrState(), GamePawn::States::Action);
}

}  // namespace
