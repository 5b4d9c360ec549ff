// The fighting pawn's state machine: search, aim, reload, the attack events and death.
#include <cmath>

#include "PawnWorld.h"

namespace {

using States = GamePawn::States;
constexpr float kDt = 0.1f;

class PawnTest : public PawnWorld {};

TEST_F(PawnTest, FirstUpdateSearchesAimsAndReloads) {
  GamePawn* pawn = Pawn(At(50, 50));
  Zombie* near = Zomb(At(52, 49), {{"speed", 0}});
  Zomb(At(53, 50), {{"speed", 0}});  // a ring further out
  EXPECT_EQ(pawn->CurrState(), States::Idle);
  EXPECT_FALSE(pawn->IsLoad());

  pawn->MyUpdate();  // before any frame: a frame time of 0
  EXPECT_EQ(pawn->CurrState(), States::Aim);
  EXPECT_EQ(pawn->Aim(), near);
  EXPECT_TRUE(pawn->IsLoad());  // the reload of 0 at creation completes in the first update
  EXPECT_FLOAT_EQ(pawn->FindTime(), 0.2f);  // deltaTime is 0 outside a frame
}

TEST_F(PawnTest, SearchClockAddsItsIntervalWhetherOrNotItFinds) {
  GamePawn* pawn = Pawn(At(50, 50));
  // One long frame leaves the clock far below 0: the pawn searches on each following update
  // until the added 0.2 s steps bring it above 0.
  Tick(pawn, 1.0f);
  EXPECT_FLOAT_EQ(pawn->FindTime(), -0.8f);
  const float expected[] = {-0.61f, -0.42f, -0.23f, -0.04f, 0.15f, 0.14f};
  for (float want : expected) {
    Tick(pawn, 0.01f);
    EXPECT_NEAR(pawn->FindTime(), want, 1e-4f);
  }
  EXPECT_EQ(pawn->CurrState(), States::Idle);
  EXPECT_EQ(pawn->Aim(), nullptr);
}

TEST_F(PawnTest, SearchReachesOnlyRingsInsideTheRadarRange) {
  GamePawn* pawn = Pawn(At(50, 50), {{"raderRange", 3}});
  Zombie* far = Zomb(At(53, 50), {{"speed", 0}});  // ring 3: outside rings 0..2
  Tick(pawn, kDt);
  EXPECT_EQ(pawn->CurrState(), States::Idle);
  EXPECT_EQ(pawn->Aim(), nullptr);
  far->transform().SetPosition(At(52, 52));
  world().AddActor(far, true);
  Tick(pawn, 0.25f);
  EXPECT_EQ(pawn->CurrState(), States::Aim);
  EXPECT_EQ(pawn->Aim(), far);
}

TEST_F(PawnTest, MissingAttackEffectLeavesThePawnLoadedInAim) {
  GamePawn* pawn = Pawn(At(50, 50));
  Zombie* zombie = Zomb(At(51, 50), {{"speed", 0}});
  for (int i = 0; i < 5; ++i) {
    Tick(pawn, kDt);
  }
  EXPECT_EQ(pawn->CurrState(), States::Aim);
  EXPECT_TRUE(pawn->IsLoad());
  // The action was refused, but it took its targets.
  ASSERT_TRUE(pawn->HasTargets());
  EXPECT_EQ(pawn->Targets(), std::vector<GameActor*>{zombie});
}

TEST_F(PawnTest, LostTargetReturnsToIdleAfterTheAimDelay) {
  GamePawn* pawn = Pawn(At(50, 50), {{"AimDelay", 0.6}});
  Zombie* zombie = Zomb(At(51, 51), {{"speed", 0}, {"destroyTime", 5}});
  Tick(pawn, kDt);
  ASSERT_EQ(pawn->CurrState(), States::Aim);
  zombie->Hit(100000);
  Tick(pawn, kDt);
  EXPECT_EQ(pawn->CurrState(), States::Idle);
  EXPECT_EQ(pawn->Aim(), nullptr);
  EXPECT_FLOAT_EQ(pawn->FindTime(), 0.6f);
}

TEST_F(PawnTest, AttackEventHitsLivingTargetsOnly) {
  GamePawn* pawn = Pawn(At(50, 50), {{"attackPower", 30}});
  Zombie* a = Zomb(At(51, 50), {{"speed", 0}, {"destroyTime", 5}});
  Zombie* b = Zomb(At(49, 50), {{"speed", 0}, {"destroyTime", 5}});
  GameActor* both[] = {a, b};
  pawn->Action("Attack", both);  // refused (no effect event) but holds the targets
  b->Hit(b->CurrHP());           // b dies before the Attack event
  pawn->OnAttack();
  EXPECT_EQ(a->CurrHP(), 300 - 30);
  EXPECT_EQ(b->CurrHP(), 0);

  // A projectile's impact hits its target with no test of its hit points; the dead
  // zombie ignores it itself.
  pawn->OnAttack(a);
  EXPECT_EQ(a->CurrHP(), 300 - 60);
  pawn->OnAttack(nullptr);
}

TEST_F(PawnTest, DeadTargetBackInThePoolIsNotHitAgain) {
  GamePawn* pawn = Pawn(At(50, 50));
  Zombie* zombie = Zomb(At(51, 50), {{"speed", 0}, {"destroyTime", 0}});
  GameActor* one[] = {zombie};
  pawn->Action("Attack", one);
  zombie->Hit(zombie->CurrHP());  // no destroy delay: pooled at once, hit points full again
  ASSERT_FALSE(zombie->gameObject()->activeSelf());
  int pooledHP = zombie->CurrHP();
  pawn->OnAttack();
  pawn->OnAttack(zombie);
  EXPECT_EQ(zombie->CurrHP(), pooledHP);
}

struct AnimEndCase {
  const char* name;
  bool hasTargets;
  bool targetDies;
  States expected;
};

class PawnAnimEndTest : public PawnTest, public ::testing::WithParamInterface<AnimEndCase> {};

TEST_P(PawnAnimEndTest, EndOfTheAttackStartsTheReload) {
  const AnimEndCase& c = GetParam();
  GamePawn* pawn = Pawn(At(50, 50), {{"shootingDelay", 0.5}, {"AimDelay", 0.4}});
  Zombie* zombie = Zomb(At(51, 50), {{"speed", 0}, {"destroyTime", 5}});
  Tick(pawn, kDt);  // Aim, loaded
  if (c.hasTargets) {
    GameActor* one[] = {zombie};
    pawn->Action("Attack", one);
  } else {
    pawn->Stop();  // a stop in the middle of an action drops the targets
    pawn->Play();
  }
  if (c.targetDies) zombie->Hit(zombie->CurrHP());

  pawn->OnAnimEnd(0.05f);
  EXPECT_EQ(pawn->CurrState(), c.expected);
  EXPECT_FALSE(pawn->IsLoad());
  EXPECT_FLOAT_EQ(pawn->CurrShootingDelay(), 0.5f);
  if (c.expected == States::Idle) {
    EXPECT_FALSE(pawn->HasTargets());
    EXPECT_FLOAT_EQ(pawn->FindTime(), 0.4f);
  }
  // The time the animation left over counts toward the reload of the next update.
  Tick(pawn, 0.46f);  // short of the 0.5 s reload without the 0.05 s left over
  EXPECT_EQ(pawn->IsLoad(), true);
}

INSTANTIATE_TEST_SUITE_P(Pawn, PawnAnimEndTest,
                         ::testing::Values(AnimEndCase{"TargetAlive", true, false, States::Aim},
                                           AnimEndCase{"TargetDied", true, true, States::Idle},
                                           AnimEndCase{"Stopped", false, false, States::Idle}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PawnTest, ReservePawnNeitherReloadsNorSearchesAndResumesItsState) {
  GamePawn* pawn = Pawn(At(50, 50));
  Zombie* zombie = Zomb(At(51, 50), {{"speed", 0}});
  Tick(pawn, kDt);
  ASSERT_EQ(pawn->CurrState(), States::Aim);
  GameActor* one[] = {zombie};
  pawn->Action("Attack", one);
  pawn->OnAnimEnd(0);  // reloading now

  pawn->Stop();
  EXPECT_EQ(pawn->Aim(), nullptr);
  EXPECT_FALSE(pawn->HasTargets());
  for (int i = 0; i < 20; ++i) {
    Tick(pawn, kDt);
  }
  EXPECT_EQ(pawn->CurrState(), States::Aim);
  EXPECT_FALSE(pawn->IsLoad());
  EXPECT_FLOAT_EQ(pawn->CurrShootingDelay(), 0.5f);

  pawn->Play();
  Tick(pawn, kDt);  // Aim with no aim: back to searching
  EXPECT_EQ(pawn->CurrState(), States::Idle);
  EXPECT_NEAR(pawn->CurrShootingDelay(), 0.4f, 1e-5f);
}

TEST_F(PawnTest, DeadPawnKeepsTurningTowardItsAimButNeverActsAgain) {
  GamePawn* pawn = Pawn(At(50, 50), {{"rotationSpeed", 0}, {"destroyTime", 5}});
  Zombie* zombie = Zomb(At(52, 50), {{"speed", 0}});
  Tick(pawn, kDt);
  ASSERT_EQ(pawn->Aim(), zombie);
  pawn->Hit(pawn->CurrHP());
  EXPECT_EQ(pawn->CurrState(), States::Death);

  zombie->transform().SetPosition(At(50, 53));  // straight ahead along +z
  Tick(pawn, kDt);
  engine::Vector3 f = pawn->transform().forward();
  EXPECT_NEAR(f.x, 0, 1e-4f);
  EXPECT_NEAR(f.z, 1, 1e-4f);

  pawn->OnAnimEnd(0);  // an animation ending after the death changes nothing
  Tick(pawn, 1.0f);
  EXPECT_EQ(pawn->CurrState(), States::Death);
}

TEST_F(PawnTest, ModelPawnTurnsAtItsRotationSpeed) {
  GamePawn* pawn = Pawn(At(50, 50), {{"rotationSpeed", 1.0}});  // 1 radian per second
  Zombie* zombie = Zomb(At(53, 50), {{"speed", 0}});             // along +x: 90 degrees away
  Tick(pawn, kDt);  // finds it; turning comes before the search
  ASSERT_EQ(pawn->Aim(), zombie);
  Tick(pawn, 0.5f);
  engine::Vector3 f = pawn->transform().forward();
  EXPECT_NEAR(std::atan2(f.x, f.z), 0.5f, 1e-3f);
  EXPECT_NEAR(f.Magnitude(), 1, 1e-4f);
  for (int i = 0; i < 10; ++i) {
    Tick(pawn, 0.5f);
  }
  f = pawn->transform().forward();
  EXPECT_NEAR(f.x, 1, 1e-3f);  // arrived, and never overshoots
}

TEST_F(PawnTest, MuzzleFollowsTheSpriteFacingWithItsOffset) {
  GamePawn* pawn =
      Make<GamePawn>("GamePawn", {{"hp", 100}, {"muzzle", {{"ref", "Muzzle"}}}, {"offsetRot", 10}}, At(50, 50), {"Muzzle"});
  ASSERT_NE(pawn->MuzzleTF(), nullptr);
  pawn->OnRotation(90);
  EXPECT_NEAR(pawn->MuzzleTF()->eulerAngles().y, 100, 1e-3f);
  Pawn(At(40, 40))->OnRotation(45);  // without a muzzle nothing happens
}

TEST_F(PawnTest, ReusedPawnStartsWithoutItsOldTargets) {
  GamePawn* pawn = Pawn(At(50, 50), {{"destroyTime", 0}});
  Zombie* zombie = Zomb(At(51, 50), {{"speed", 0}});
  Tick(pawn, kDt);
  GameActor* one[] = {zombie};
  pawn->Action("Attack", one);
  pawn->Hit(pawn->CurrHP());
  EXPECT_EQ(pawn->CurrState(), States::Death);
  pawn->gameObject()->SetActive(true);
  pawn->Init(1, 0);
  EXPECT_EQ(pawn->CurrState(), States::Idle);
  EXPECT_EQ(pawn->Aim(), nullptr);
  EXPECT_FALSE(pawn->HasTargets());
  EXPECT_EQ(pawn->CurrHP(), 300);
}

}  // namespace
