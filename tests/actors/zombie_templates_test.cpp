// The zombie kinds, the infantry, the mine and the Command Center as the game's "sactors" pack
// carries them.
#include <string>

#include "actors/GamePawn.h"
#include "actors/Gunner.h"
#include "actors/Medic.h"
#include "actors/Mine.h"
#include "actors/Miner.h"
#include "actors/Officer.h"
#include "actors/OfficerBuff.h"
#include "actors/Soldier.h"
#include "actors/Warrior.h"
#include "actors/Zombie.h"
#include "game/ComponentTypes.h"
#include "engine/BoxCollider.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "base/LanguageKey.h"
#include "campaign/ZombieFactory.h"
#include "rules/GameDatas.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"

namespace {

// The game's component types are registered before the pack is loaded, because the templates carry
// those components. A fatal failure in SetUp makes GoogleTest skip the test body but still run
// TearDown. The tests read the pack's own templates and place nothing in a world.
class ActorTemplatesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameComponents();
    ASSERT_TRUE(built_packs::Load({"sactors"}));
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    EngineTest::TearDown();
  }

  static const Zombie* Kind(int n) {
    // Gives null when the pack has no template for the number. Tests that dereference the result
    // at once rely on every number they pass having a template.
    return engine::AssetPacks::LoadAsset<Zombie>("sactors", ZombieFactory::ZombieName(n));
  }
  // What one zombie of the kind is worth in a fight: its starting hit points times its
  // damage per second.
  static double Threat(const Zombie& z) {
    // The 1.0 stands for a second spent on the attack itself and keeps the divisor above 0 for an
    // AimDelay of 0. With 100 hit points, a power of 40 and an AimDelay of 1 the result is 3 * 100
    // * 40 / 2 = 6000.
    return 3.0 * z.HP() * z.AttackPower() / (z.AimDelay + 1.0);
  }
};

TEST_F(ActorTemplatesTest, EveryZombieKindIsAnEnemyThatWalksAndBites) {
  for (int n = 1; n <= ZombieFactory::kZombieKinds; ++n) {
    const Zombie* z = Kind(n);
    // Fatal, unlike the checks below it, because they all dereference z.
    ASSERT_NE(z, nullptr) << n;
    EXPECT_EQ(z->ActorType(), ActorType::Enemy) << n;
    EXPECT_EQ(z->Material(), ActorMatrial::skin) << n;
    EXPECT_EQ(z->ActorName(LanguageKey::English), "Zombie") << n;
    EXPECT_GT(z->HP(), 0) << n;
    EXPECT_GT(z->Speed(), 0) << n;
    EXPECT_GT(z->AttackPower(), 0) << n;
    EXPECT_GE(z->AimDelay, 0) << n;
    EXPECT_GT(z->DestroyTime(), 0) << n;
  }
  // Number 50 must stay without a template. With the loop above, this keeps kZombieKinds below 50.
  EXPECT_EQ(Kind(50), nullptr);
}

TEST_F(ActorTemplatesTest, WavesGetHarderAsKindsJoin) {
  // Wave w can send kinds 1 .. w + 4; the average threat of what can come rises every wave.
  double previous = 0;
  double sum = 0;
  // The first four kinds only fill the sum; n = 5 is wave 1 and n = 44 is wave 40. The average
  // rises only if the joining kind is above the average so far: five kinds averaging 100 and a
  // sixth worth 130 give 630 / 6 = 105, while a sixth worth 90 gives about 98 and fails.
  for (int n = 1; n <= 44; ++n) {
    sum += Threat(*Kind(n));
    if (n < 5) continue;
    double average = sum / n;
    EXPECT_GT(average, previous) << "wave " << n - 4;
    previous = average;
  }
  // The bosses that join last outclass every ordinary kind, each more than the one before.
  double strongest = 0;
  // Kind 45 counts here as an ordinary kind, although the averages above stop at 44.
  for (int n = 1; n <= 45; ++n) strongest = std::max(strongest, Threat(*Kind(n)));
  for (int n = 46; n <= 49; ++n) {
    EXPECT_GT(Threat(*Kind(n)), strongest) << n;
    // Raising the bar after each boss makes 47 beat 46, 48 beat 47 and 49 beat 48, not just the
    // ordinary kinds.
    strongest = Threat(*Kind(n));
  }
}

TEST_F(ActorTemplatesTest, OnlyTheSpitterAndTheLastBossesReachTheAir) {
  // Checked both ways: the three listed kinds must attack the air and every other kind must not.
  for (int n = 1; n <= ZombieFactory::kZombieKinds; ++n)
    EXPECT_EQ(Kind(n)->IsAirAttack(), n == 45 || n == 48 || n == 49) << n;
}

TEST_F(ActorTemplatesTest, DefenderAndCommandCenter) {
  const auto* marine = engine::AssetPacks::LoadAsset<GamePawn>("sactors", "S_Infantry");
  ASSERT_NE(marine, nullptr);
  EXPECT_EQ(dynamic_cast<const Zombie*>(marine), nullptr);
  EXPECT_EQ(marine->ActorType(), ActorType::Player);
  EXPECT_EQ(marine->ActorName(LanguageKey::English), "Marine");
  EXPECT_EQ(marine->SelectedName(), "Soldier");
  EXPECT_GT(marine->AttackPower(), 0);
  // It sees zombies at least as far as zombies see it.
  EXPECT_GT(marine->RaderRange(), GameDatas::Tables().zombie.watchRange);

  const auto* cc = engine::AssetPacks::LoadAsset<GameActor>("sactors", "S_CommandCenter");
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->ActorName(LanguageKey::English), "Command Center");
  EXPECT_EQ(cc->ActorType(), ActorType::Player);
  EXPECT_EQ(cc->Material(), ActorMatrial::iron);
  EXPECT_TRUE(cc->IsBase());
  // A difference of 2 between inclusive bounds, such as -1 and 1, means three tiles across: the
  // tile in the middle and the ring around it.
  EXPECT_EQ(cc->SizeMaxX() - cc->SizeMinX(), 2);
  EXPECT_EQ(cc->SizeMaxY() - cc->SizeMinY(), 2);
}

}  // namespace

// One row per template, all put through the same checks. A new infantry template needs a row here
// to be covered.
TEST_F(ActorTemplatesTest, InfantryTemplatesCarryTheirKindKeyNameAndLevels) {
  struct Case {
    const char* name;
    const char* key;
    int maxLevel;
    // Lambdas without captures convert to this plain function pointer. The dynamic_cast also
    // accepts derived classes, so a row proves the template is at least that kind.
    bool (*isKind)(const GameActor*);
  } cases[] = {
      {"S_Miner", "Miner", 1, [](const GameActor* a) { return dynamic_cast<const Miner*>(a) != nullptr; }},
      {"S_Infantry", "Marine", 5, [](const GameActor* a) { return dynamic_cast<const Soldier*>(a) != nullptr; }},
      {"S_Medic", "Medic", 5, [](const GameActor* a) { return dynamic_cast<const Medic*>(a) != nullptr; }},
      {"S_Gunner", "Gunner", 5, [](const GameActor* a) { return dynamic_cast<const Gunner*>(a) != nullptr; }},
      {"S_Sniper", "Sniper", 5, [](const GameActor* a) { return dynamic_cast<const Soldier*>(a) != nullptr; }},
      {"S_Officer", "Officer", 3, [](const GameActor* a) { return dynamic_cast<const Officer*>(a) != nullptr; }},
      {"S_Warrior", "Warrior", 1, [](const GameActor* a) { return dynamic_cast<const Warrior*>(a) != nullptr; }},
  };
  for (const Case& c : cases) {
    const auto* unit = engine::AssetPacks::LoadAsset<GamePawn>("sactors", c.name);
    ASSERT_NE(unit, nullptr) << c.name;
    EXPECT_TRUE(c.isKind(unit)) << c.name;
    EXPECT_EQ(unit->ActorName(LanguageKey::English), c.key);
    // None ends the loop, so it has to stay behind the real languages in the enum; one added after
    // it would not be checked for a name.
    for (int language = 0; language < static_cast<int>(LanguageKey::None); ++language)
      EXPECT_FALSE(unit->ActorName(static_cast<LanguageKey>(language)).empty()) << c.name << " " << language;
    EXPECT_EQ(unit->MaxLevel(), c.maxLevel) << c.name;
    EXPECT_EQ(unit->ActorType(), ActorType::Player);
    EXPECT_EQ(unit->Material(), ActorMatrial::skin);
    EXPECT_EQ(unit->SelectedName(), "Soldier");
    EXPECT_GT(unit->HP(), 0);
    EXPECT_NE(unit->SAnimator(), nullptr) << c.name;
    EXPECT_NE(unit->gameObject()->GetComponent<engine::BoxCollider>(), nullptr) << c.name;
  }
  // Loaded again by its own class, since the table's GamePawn pointer does not give access to what
  // is particular to an officer.
  const auto* officer = engine::AssetPacks::LoadAsset<Officer>("sactors", "S_Officer");
  ASSERT_NE(officer, nullptr);
  EXPECT_TRUE(officer->IsObserver());
  EXPECT_NE(officer->gameObject()->GetComponent<OfficerBuff>(), nullptr);
  // A miner never rises a level, so it is never offered the conversion.
  EXPECT_FALSE(engine::AssetPacks::LoadAsset<Soldier>("sactors", "S_Miner")->IsWarrior());
  const auto* mine = engine::AssetPacks::LoadAsset<Mine>("sactors", "S_Mine");
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(mine->ActorType(), ActorType::Mine);
}
