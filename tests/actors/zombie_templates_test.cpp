// The zombie kinds, the plain defender and the Command Center as the game's "sactors" pack
// carries them.
#include <string>

#include "actors/GamePawn.h"
#include "actors/Zombie.h"
#include "core/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "localization/LanguageKey.h"
#include "rules/ZombieFactory.h"
#include "support/EngineTest.h"

namespace {

class ActorTemplatesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
    RegisterGameComponents();
    engine::AssetPacks::Reset();
    engine::AssetPacks::SetFolder("/AssetBundles/Linux/");
    engine::AssetPacks::Initialize();
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow("sactors"));
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    EngineTest::TearDown();
  }

  static const Zombie* Kind(int n) {
    return engine::AssetPacks::LoadAsset<Zombie>("sactors", ZombieFactory::ZombieName(n));
  }
  // What one zombie of the kind is worth in a fight: its starting hit points times its
  // damage per second.
  static double Threat(const Zombie& z) {
    return 3.0 * z.HP() * z.AttackPower() / (z.AimDelay + 1.0);
  }
};

TEST_F(ActorTemplatesTest, EveryZombieKindIsAnEnemyThatWalksAndBites) {
  for (int n = 1; n <= ZombieFactory::kZombieKinds; ++n) {
    const Zombie* z = Kind(n);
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
  EXPECT_EQ(Kind(50), nullptr);
}

TEST_F(ActorTemplatesTest, WavesGetHarderAsKindsJoin) {
  // Wave w can send kinds 1 .. w + 4; the average threat of what can come rises every wave.
  double previous = 0;
  double sum = 0;
  for (int n = 1; n <= 44; ++n) {
    sum += Threat(*Kind(n));
    if (n < 5) continue;
    double average = sum / n;
    EXPECT_GT(average, previous) << "wave " << n - 4;
    previous = average;
  }
  // The bosses that join last outclass every ordinary kind, each more than the one before.
  double strongest = 0;
  for (int n = 1; n <= 45; ++n) strongest = std::max(strongest, Threat(*Kind(n)));
  for (int n = 46; n <= 49; ++n) {
    EXPECT_GT(Threat(*Kind(n)), strongest) << n;
    strongest = Threat(*Kind(n));
  }
}

TEST_F(ActorTemplatesTest, OnlyTheSpitterAndTheLastBossesReachTheAir) {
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
  EXPECT_GT(marine->RaderRange(), Zombie::kWatchRange);

  const auto* cc = engine::AssetPacks::LoadAsset<GameActor>("sactors", "S_CommandCenter");
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->ActorName(LanguageKey::English), "Command Center");
  EXPECT_EQ(cc->ActorType(), ActorType::Player);
  EXPECT_EQ(cc->Material(), ActorMatrial::iron);
  EXPECT_TRUE(cc->IsBase());
  EXPECT_EQ(cc->SizeMaxX() - cc->SizeMinX(), 2);
  EXPECT_EQ(cc->SizeMaxY() - cc->SizeMinY(), 2);
}

}  // namespace
