// Infantry, officers and warriors on a hand-made grid: experience and levels, the research
// effects, the medic's and gunner's choices, the miner's metal, the officer's aura and the
// warrior's regeneration, bar and blade storm.
#include <algorithm>

#include "PawnWorld.h"
#include "actors/GameActorLinks.h"
#include "actors/Gunner.h"
#include "actors/Medic.h"
#include "actors/Mine.h"
#include "actors/Miner.h"
#include "actors/Officer.h"
#include "actors/OfficerBuff.h"
#include "actors/Soldier.h"
#include "actors/Warrior.h"
#include "rules/GameDatas.h"

namespace {

using States = GamePawn::States;

class InfantryTest : public PawnWorld {
 protected:
  void SetUp() override {
    PawnWorld::SetUp();
    player = PlayerInfo::Instance();
    for (UpgradeType t : {UpgradeType::InfantryWeapons, UpgradeType::InfantryArmor, UpgradeType::BladeStorm,
                          UpgradeType::DragonSkin}) {
      player->GetUpgradeInfo(t)->Level.value(0);
      player->GetUpgradeInfo(t)->IsComplete.value(false);
    }
  }
  void TearDown() override {
    PawnWorld::TearDown();
  }

  template <typename T = Soldier>
  T* Unit(const std::string& type, engine::Vector3 at, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json base = {{"hp", 400}, {"attackPower", 10}, {"AimDelay", 0.2}};
    base.update(fields);
    return Make<T>(type, base, at);
  }
  Zombie* Still(engine::Vector3 at, int hp = 1000) { return Zomb(at, {{"speed", 0}, {"hp", hp}, {"destroyTime", 5}}); }
  // The unit's attack on these targets, as its animation's Attack event deals it.
  static void Strike(GamePawn* unit, std::vector<GameActor*> targets) {
    unit->Action("Attack", targets);  // no effect table here: refused, but the targets are held
    unit->OnAttack();
  }

  PlayerInfo* player = nullptr;
};

TEST_F(InfantryTest, ExperienceRaisesOneLevelAtATimeAndSpeedsTheReload) {
  Soldier* s = Unit("Soldier", At(50, 50));
  EXPECT_FLOAT_EQ(s->ShootingDelay(), 0.5f);
  s->Init(1, GameDatas::LevelUpExp(1) - 100);
  Zombie* z = Still(At(51, 50));
  Strike(s, {z});
  EXPECT_EQ(s->Level(), 2);
  EXPECT_EQ(s->LevelExp(), 0);
  EXPECT_FLOAT_EQ(s->ShootingDelay(), 0.4f);
  // At the highest level no more experience comes.
  s->Init(5, 0);
  EXPECT_FLOAT_EQ(s->ShootingDelay(), 0.2f);
  Strike(s, {z});
  EXPECT_EQ(s->Level(), 5);
  EXPECT_EQ(s->LevelExp(), 0);
  // A dead target brings nothing.
  Soldier* rookie = Unit("Soldier", At(49, 50));
  z->Hit(z->CurrHP());
  Strike(rookie, {z});
  EXPECT_EQ(rookie->LevelExp(), 0);
}

struct ResearchCase {
  int weapons;
  int armor;
  int dealt;  // by a soldier of attack power 10
  int taken;  // from a hit of 12
};

class InfantryResearchTest : public InfantryTest, public ::testing::WithParamInterface<ResearchCase> {};

TEST_P(InfantryResearchTest, WeaponsAndArmourAreReadWhenUsed) {
  const ResearchCase& c = GetParam();
  Soldier* s = Unit("Soldier", At(50, 50));
  Zombie* z = Still(At(51, 50));
  // Set after the soldier was made: research applies to units already standing.
  player->GetUpgradeInfo(UpgradeType::InfantryWeapons)->Level.value(c.weapons);
  player->GetUpgradeInfo(UpgradeType::InfantryArmor)->Level.value(c.armor);
  int before = z->CurrHP();
  Strike(s, {z});
  EXPECT_EQ(before - z->CurrHP(), c.dealt);
  s->Hit(12);
  EXPECT_EQ(s->HP() - s->CurrHP(), c.taken);
  EXPECT_EQ(s->CurrHP() <= s->HP(), true);  // a hit never heals
}

INSTANTIATE_TEST_SUITE_P(Levels, InfantryResearchTest,
                         ::testing::Values(ResearchCase{0, 0, 10, 12}, ResearchCase{3, 1, 14, 7},  // 10 x 1.45 = 14.5
                                           ResearchCase{5, 2, 17, 2}, ResearchCase{1, 3, 11, 0},   // weaker than the armour
                                           ResearchCase{2, 5, 13, 0}));

TEST_F(InfantryTest, PopulationAndPricesFollowLifeAndDeath) {
  int population = player->Population.value();
  int extra = player->Additionalcost;
  Soldier* s = Unit("Soldier", At(50, 50), {{"cost", 2}, {"destroyTime", 0}});
  EXPECT_EQ(player->Population.value(), population + 1);
  EXPECT_EQ(player->Additionalcost, extra + 2);
  s->Hit(100000);
  EXPECT_EQ(player->Population.value(), population);
  EXPECT_EQ(player->Additionalcost, extra);
  // Back in the pool: a second kill cannot be counted.
  ASSERT_FALSE(s->InPlay());
  s->Hit(100000);
  EXPECT_EQ(player->Population.value(), population);
  EXPECT_EQ(s->CurrState(), States::Death);
}

TEST_F(InfantryTest, SelectingAVeteranOffersTheWarriorOnceABiotechnologyLabStands) {
  int offers = 0;
  actor_links::Current().activeUpgradeInfo = [&](UpgradeType t) { offers += t == UpgradeType::Warrior; };
  PlayerInfo::UpgradeInfo* warrior = player->GetUpgradeInfo(UpgradeType::Warrior);
  Soldier* veteran = Unit("Soldier", At(50, 50));
  veteran->Init(5, 0);
  Soldier* rookie = Unit("Soldier", At(52, 50));
  Soldier* miner = Unit("Soldier", At(54, 50), {{"isWarrior", false}});
  player->Biotechnology.value(nullptr);
  veteran->Selected(true);
  EXPECT_TRUE(warrior->IsClose.value());  // no lab yet
  player->Biotechnology.value(reinterpret_cast<::Biotechnology*>(veteran));  // stands in for a lab
  veteran->Selected(true);
  EXPECT_FALSE(warrior->IsClose.value());
  rookie->Selected(true);
  EXPECT_TRUE(warrior->IsClose.value());  // not at its highest level
  EXPECT_EQ(offers, 3);
  miner->Selected(true);
  EXPECT_EQ(offers, 3);  // a kind that never converts is not offered it
  veteran->Selected(false);
  EXPECT_FALSE(veteran->IsSelected());
  player->Biotechnology.value(nullptr);
}

TEST_F(InfantryTest, GunnerHitsTheThreeFarthestOfItsAimAndTheDiagonals) {
  Gunner* g = Unit<Gunner>("Gunner", At(50, 50), {{"raderRange", 8}});
  Zombie* aim = Still(At(52, 52));  // 2 tiles from the gunner
  Tick(g, 0.1f);
  ASSERT_EQ(g->CurrState(), States::Aim);
  ASSERT_EQ(g->Aim(), aim);
  // Enemies come onto all four diagonal tiles of the aim: one nearer, three farther.
  Still(At(51, 51));                  // 1 tile
  Zombie* a = Still(At(53, 51));      // 3
  Zombie* b = Still(At(51, 53));      // 3
  Zombie* c = Still(At(53, 53));      // 3
  Tick(g, 0.1f);                      // loaded: it attacks (no effect table here, so the action only takes its targets)
  std::vector<GameActor*> chosen = g->Targets();
  ASSERT_EQ(chosen.size(), 3u);
  for (GameActor* t : {a, b, c}) EXPECT_NE(std::find(chosen.begin(), chosen.end(), t), chosen.end());
  g->OnAttack();
  EXPECT_EQ(g->LevelExp(), 300);  // 100 per living target hit
  for (GameActor* t : {a, b, c}) EXPECT_EQ(t->CurrHP(), 3000 - 10);
  EXPECT_EQ(aim->CurrHP(), 3000);

  // With only the aim and two diagonals, all three are hit.
  Gunner* small = Unit<Gunner>("Gunner", At(20, 20));
  Zombie* lone = Still(At(22, 20));
  Tick(small, 0.1f);
  ASSERT_EQ(small->Aim(), lone);
  Still(At(23, 21));
  Still(At(21, 19));
  Tick(small, 0.1f);
  EXPECT_EQ(small->Targets().size(), 3u);
  EXPECT_EQ(small->Targets()[0], lone);
}

TEST_F(InfantryTest, MedicHealsTheMostWoundedInfantryUntilFull) {
  Medic* m = Unit<Medic>("Medic", At(50, 50), {{"attackPower", 40}, {"raderRange", 4}});
  Soldier* scratched = Unit("Soldier", At(51, 50));
  Soldier* wounded = Unit("Soldier", At(49, 51));
  GameActor* machine = Block(At(50, 52), {{"hp", 1000}});  // iron: never a patient
  scratched->CurrHP(350);
  wounded->CurrHP(250);
  machine->CurrHP(100);
  Tick(m, 0.1f);
  ASSERT_EQ(m->CurrState(), States::Aim);
  EXPECT_EQ(m->Aim(), wounded);
  EXPECT_FLOAT_EQ(m->FindTime(), 0.4f);  // half a second until the next search, less the frame

  player->GetUpgradeInfo(UpgradeType::InfantryWeapons)->Level.value(1);  // heals x 1.15
  GameActor* one[] = {wounded};
  m->Action("Attack", one);
  m->OnAttack();
  EXPECT_EQ(wounded->CurrHP(), 250 + 46);
  EXPECT_EQ(m->LevelExp(), GameDatas::Tables().experience.heal);
  m->OnAnimEnd(0);
  EXPECT_EQ(m->CurrState(), States::Aim);  // not full yet: the same patient again
  wounded->CurrHP(wounded->HP());
  m->Action("Attack", one);
  m->OnAnimEnd(0);
  EXPECT_EQ(m->CurrState(), States::Idle);
  EXPECT_FLOAT_EQ(m->FindTime(), 0.2f);  // its AimDelay

  // A medic of no power heals nothing.
  Medic* idle = Unit<Medic>("Medic", At(20, 20), {{"attackPower", 0}});
  Soldier* hurt = Unit("Soldier", At(21, 20));
  hurt->CurrHP(100);
  GameActor* patient[] = {hurt};
  idle->Action("Attack", patient);
  idle->OnAttack();
  EXPECT_EQ(hurt->CurrHP(), 100);
}

TEST_F(InfantryTest, MinerWorksTheMineNextToItUpToTheMetalCap) {
  Miner* miner = Unit<Miner>("Miner", At(50, 50), {{"attackPower", 10}, {"AimDelay", 0.25}});
  Mine* mine = Make<Mine>("Mine", {{"actorType", 2}, {"material", 2}, {"hp", 100000}}, At(51, 50));
  Zombie* zombie = Still(At(49, 50));  // miners never fight
  Tick(miner, 0.1f);
  EXPECT_EQ(miner->Targets(), std::vector<GameActor*>{mine});
  EXPECT_FLOAT_EQ(miner->FindTime(), 0.4f);
  player->MaxMetal.value(5000);
  player->Metal.value(4995);
  miner->OnAttack();
  EXPECT_EQ(player->Metal.value(), 5000);
  miner->OnAttack();  // a full store: it works on, adding nothing
  EXPECT_EQ(player->Metal.value(), 5000);
  EXPECT_EQ(miner->LevelExp(), 0);
  miner->OnAnimEnd(0.01f);
  EXPECT_EQ(miner->CurrState(), States::Idle);
  EXPECT_FLOAT_EQ(miner->FindTime(), 0.25f);
  EXPECT_EQ(zombie->CurrHP(), zombie->HP() * 3);
  EXPECT_FALSE(controller->IsBgmTime());
}

class OfficerTest : public InfantryTest {
 protected:
  Officer* MakeOfficer(engine::Vector3 at, int level, int exp = 0) {
    Officer* o = Unit<Officer>("Officer", at, {{"isObserver", true}, {"observerRange", 2}, {"maxLevel", 3}});
    o->gameObject()->AddComponent<OfficerBuff>();
    world().RemoveActor(o);
    o->Init(level, exp);
    return o;
  }
};

TEST_F(OfficerTest, TheBestAuraInRangeCutsTheAimDelayOfOtherInfantryOnly) {
  Soldier* s = Unit("Soldier", At(50, 50));
  Officer* first = MakeOfficer(At(51, 50), 1);
  EXPECT_NEAR(s->AimDelay, 0.2f - 0.15f, 1e-5f);
  Officer* second = MakeOfficer(At(49, 50), 3);
  EXPECT_NEAR(s->AimDelay, 0.2f - 0.5f, 1e-5f);  // the level-1 aura stops while the level-3 one applies
  EXPECT_NEAR(first->AimDelay, 0.2f, 1e-5f);     // officers do not buff each other
  EXPECT_NEAR(second->AimDelay, 0.2f, 1e-5f);
  world().RemoveActor(second);
  EXPECT_NEAR(s->AimDelay, 0.05f, 1e-5f);
  // Out of range the aura ends.
  s->transform().SetPosition(At(55, 50));
  world().AddActor(s, true);
  EXPECT_NEAR(s->AimDelay, 0.2f, 1e-5f);
  EXPECT_TRUE(first->Actors().empty());

  // Neither machines (iron) nor warriors take it.
  GamePawn* machine = Pawn(At(52, 50), {{"material", 1}, {"AimDelay", 0.2}});
  Warrior* w = Make<Warrior>("Warrior", {{"hp", 6000}, {"AimDelay", 0.2}}, At(51, 51));
  EXPECT_NEAR(machine->AimDelay, 0.2f, 1e-5f);
  EXPECT_NEAR(w->AimDelay, 0.2f, 1e-5f);
}

TEST_F(OfficerTest, ARisingOfficerRaisesItsAura) {
  Soldier* s = Unit("Soldier", At(50, 50));
  Officer* o = MakeOfficer(At(51, 50), 1, GameDatas::LevelUpExp(1) - 100);
  Zombie* z = Still(At(52, 50));
  Strike(o, {z});
  EXPECT_EQ(o->Level(), 2);
  EXPECT_NEAR(s->AimDelay, 0.2f - 0.3f, 1e-5f);
  EXPECT_EQ(o->Actors(), std::vector<GameActor*>{s});
}

TEST_F(OfficerTest, WeaponsResearchAddsTheOfficersOwnBonus) {
  Officer* o = MakeOfficer(At(50, 50), 1);
  const int dealt[] = {10, 12, 15, 17, 20, 10};  // research levels 0 to 5, attack power 10
  for (int research = 0; research <= 5; ++research) {
    player->GetUpgradeInfo(UpgradeType::InfantryWeapons)->Level.value(research);
    Zombie* z = Still(At(51, 50));
    Strike(o, {z});
    EXPECT_EQ(z->HP() * 3 - z->CurrHP(), dealt[research]) << research;
    world().RemoveActor(z);
  }
}

class WarriorTest : public InfantryTest {
 protected:
  void SetUp() override {
    InfantryTest::SetUp();
    actor_links::Current().addHpBar = [this](GameActor*) { ++bars; };
    actor_links::Current().subHpBar = [this](GameActor*) { --bars; };
  }
  Warrior* MakeWarrior(int hp, nlohmann::json fields = nlohmann::json::object()) {
    nlohmann::json base = {{"hp", hp}, {"attackPower", 100}, {"destroyTime", 5}};
    base.update(fields);
    return Make<Warrior>("Warrior", base, At(50, 50));
  }
  int bars = 0;
};

TEST_F(WarriorTest, RegeneratesAndShowsItsBarWhileHurt) {
  int population = player->Population.value();
  int extra = player->Additionalcost;
  Warrior* w = MakeWarrior(6000);
  EXPECT_EQ(player->Population.value(), population + 1);
  EXPECT_EQ(player->Additionalcost, extra + GameDatas::Tables().warrior.cost);
  w->Hit(250);
  EXPECT_TRUE(w->HasHpBar());
  EXPECT_EQ(bars, 1);
  for (int i = 0; i < 20; ++i) Tick(w, 0.1f);  // 2 s: 200 back
  EXPECT_EQ(w->CurrHP(), 5950);
  player->GetUpgradeInfo(UpgradeType::DragonSkin)->IsComplete.value(true);
  for (int i = 0; i < 10; ++i) Tick(w, 0.1f);  // 1 s at the doubled rate: full
  EXPECT_EQ(w->CurrHP(), 6000);
  for (int i = 0; i < 49; ++i) Tick(w, 0.1f);
  EXPECT_TRUE(w->HasHpBar());
  for (int i = 0; i < 2; ++i) Tick(w, 0.1f);  // 5 s after it was whole again
  EXPECT_FALSE(w->HasHpBar());
  EXPECT_EQ(bars, 0);

  // The fallen neither regenerate nor keep a bar, and leave the population.
  w->Hit(100);
  w->Hit(100000);
  int dead = w->CurrHP();
  EXPECT_EQ(bars, 0);
  EXPECT_EQ(player->Population.value(), population);
  EXPECT_EQ(player->Additionalcost, extra);
  for (int i = 0; i < 20; ++i) Tick(w, 0.1f);
  EXPECT_EQ(w->CurrHP(), dead);
}

TEST_F(WarriorTest, TheStormArmsOnlyAfterFiveSecondsBelowTheMark) {
  player->GetUpgradeInfo(UpgradeType::BladeStorm)->IsComplete.value(true);
  Warrior* low = MakeWarrior(GameDatas::Tables().warrior.stormHp - 1);  // whole, yet below the mark
  Warrior* high = MakeWarrior(GameDatas::Tables().warrior.stormHp);
  for (int i = 0; i < 49; ++i) {
    Tick(low, 0.1f);
    high->MyUpdate();
  }
  EXPECT_FALSE(low->IsSkill());
  Tick(low, 0.1f);
  Tick(low, 0.01f);
  EXPECT_TRUE(low->IsSkill());
  EXPECT_EQ(low->SkillCount(), GameDatas::Tables().warrior.stormTurns);
  EXPECT_NEAR(low->SkillTime(), 20, 0.05f);
  EXPECT_FALSE(high->IsSkill());
  // Without the research the clock does not run.
  player->GetUpgradeInfo(UpgradeType::BladeStorm)->IsComplete.value(false);
  Warrior* untrained = MakeWarrior(1000);
  for (int i = 0; i < 100; ++i) Tick(untrained, 0.1f);
  EXPECT_FALSE(untrained->IsSkill());
  EXPECT_FLOAT_EQ(untrained->SkillTime(), GameDatas::Tables().warrior.stormArming);
}

}  // namespace
