// Zombies: their start, the walk tile by tile, the choice of target, the attack and the
// kill they count when they die.
#include "PawnWorld.h"
#include "rules/GameDatas.h"

namespace {

using States = GamePawn::States;
constexpr float kDt = 0.1f;

class ZombieTest : public PawnWorld {};

TEST_F(ZombieTest, StartsWithThreeTimesItsTemplateHitPointsAimedAtTheCommandCenter) {
  GameActor* cc = CommandCenter();
  Zombie* zombie = Zomb(At(50, 60), {{"hp", 100}});
  EXPECT_EQ(zombie->CurrHP(), 300);
  EXPECT_EQ(zombie->HP(), 100);
  EXPECT_EQ(zombie->MainTarget(), cc);
  EXPECT_EQ(zombie->CurrState(), States::Idle);
  EXPECT_EQ(Zomb(At(50, 61), {{"hp", 33}})->CurrHP(), 99);
}

TEST_F(ZombieTest, WalksRingByRingToTheCommandCenterAndStopsBesideIt) {
  CommandCenter();  // covers rings 0 and 1
  Zombie* zombie = Zomb(At(50, 58), {{"speed", 1.0}});
  Tick(zombie, kDt);  // first search: one step inward
  EXPECT_EQ(zombie->CurrState(), States::Run);
  EXPECT_EQ(zombie->TileY, 57);
  EXPECT_EQ(zombie->TargetPoint(), At(50, 57));
  // The body follows at its speed: 0.1 world units per frame of 0.1 s.
  Tick(zombie, kDt);
  EXPECT_NEAR(zombie->transform().position().z, At(50, 58).z - 0.1f, 1e-5f);

  int frames = 0;
  while (zombie->CurrState() == States::Run && frames++ < 200) Tick(zombie, kDt);
  // Beside the Command Center it tries to attack; this test zombie has no attack effect, so
  // it waits and searches again.
  EXPECT_EQ(zombie->TileX, 50);
  EXPECT_EQ(zombie->TileY, 52);
  EXPECT_EQ(zombie->transform().position(), At(50, 52));
  EXPECT_EQ(zombie->CurrState(), States::Idle);
  EXPECT_FLOAT_EQ(zombie->FindTime(), GameDatas::Tables().zombie.idleSearchInterval);
  EXPECT_EQ(zombie->Targets(), std::vector<GameActor*>{controller->CommandCenter()});
  EXPECT_NEAR(frames, 6 * 5, 6);  // six tiles of 0.5 at 1 unit per second
}

TEST_F(ZombieTest, WithNoSpeedItSnapsToEachTileInTheSameFrame) {
  CommandCenter();
  Zombie* zombie = Zomb(At(50, 58), {{"speed", 0}});
  Tick(zombie, kDt);
  ASSERT_EQ(zombie->CurrState(), States::Run);
  Tick(zombie, kDt);  // arrives at once and takes the next step
  EXPECT_EQ(zombie->transform().position(), At(50, 57));
  EXPECT_EQ(zombie->TileY, 56);
}

TEST_F(ZombieTest, GoesForTheNearestWatchedPlayerActorBeforeTheCenter) {
  CommandCenter();
  GameActor* wall = Block(At(55, 60));
  Zombie* zombie = Zomb(At(58, 63), {{"speed", 0}});
  for (int i = 0; i < 5; ++i) Tick(zombie, kDt);
  // Diagonal steps toward the wall, then beside it.
  EXPECT_EQ(zombie->TileX, 56);
  EXPECT_EQ(zombie->TileY, 61);
  EXPECT_EQ(zombie->Targets(), std::vector<GameActor*>{wall});
}

TEST_F(ZombieTest, AttacksOnlyTheFirstNeighbourFound) {
  GameActor* east = Block(At(51, 50));
  GameActor* north = Block(At(50, 49));  // (x, y-1) comes first in neighbour order
  Zombie* zombie = Zomb(At(50, 50));
  Tick(zombie, kDt);
  EXPECT_EQ(zombie->Targets(), std::vector<GameActor*>{north});
  zombie->OnAttack();
  EXPECT_EQ(north->CurrHP(), 1000 - 40);
  EXPECT_EQ(east->CurrHP(), 1000);
}

TEST_F(ZombieTest, FlyingNeighbourIsReachedOnlyByKindsThatAttackTheAir) {
  GameActor* drone = Block(At(51, 50), {{"isAir", true}});
  Zombie* walker = Zomb(At(50, 50));
  Zombie* jumper = Zomb(At(51, 51), {{"isAirAttack", true}});
  Tick(walker, kDt);
  jumper->MyUpdate();
  EXPECT_FALSE(walker->HasTargets());
  EXPECT_EQ(jumper->Targets(), std::vector<GameActor*>{drone});
}

TEST_F(ZombieTest, TargetThatDiedDuringTheAttackIsNotHitAgain) {
  GameActor* wall = Block(At(50, 49), {{"destroyTime", 5}});
  Zombie* zombie = Zomb(At(50, 50));
  Tick(zombie, kDt);
  wall->Hit(wall->CurrHP());
  zombie->OnAttack();
  EXPECT_EQ(wall->CurrHP(), 0);
  zombie->OnAttack(wall);  // the base hit ignores the dead
  EXPECT_EQ(wall->CurrHP(), 0);
}

TEST_F(ZombieTest, EndOfTheAttackWaitsTheAimDelayWithoutReloading) {
  GameActor* wall = Block(At(50, 49));
  Zombie* zombie = Zomb(At(50, 50), {{"AimDelay", 0.7}});
  Tick(zombie, kDt);
  zombie->OnAnimEnd(0.05f);
  EXPECT_EQ(zombie->CurrState(), States::Idle);
  EXPECT_FALSE(zombie->HasTargets());
  EXPECT_FLOAT_EQ(zombie->FindTime(), 0.7f);
  Tick(zombie, 0.6f);  // 0.65 s with the time left over: not yet
  EXPECT_FALSE(zombie->HasTargets());
  Tick(zombie, 0.06f);
  EXPECT_EQ(zombie->Targets(), std::vector<GameActor*>{wall});
}

TEST_F(ZombieTest, KillIsCountedOnceAndDeathHappensOnce) {
  for (float destroyTime : {0.0f, 5.0f}) {
    Zombie* zombie = Zomb(At(50, 70), {{"destroyTime", destroyTime}});
    int before = Kills();
    zombie->Hit(0);
    zombie->Hit(299);
    EXPECT_EQ(Kills(), before);
    EXPECT_EQ(zombie->CurrState(), States::Idle);
    zombie->Hit(1);
    EXPECT_EQ(Kills(), before + 1) << destroyTime;
    EXPECT_EQ(zombie->CurrState(), States::Death) << destroyTime;
    EXPECT_FALSE(world().GetTileInfo(50, 70)->Find(zombie));
    if (destroyTime > 0) {
      zombie->Hit(50);
      EXPECT_EQ(Kills(), before + 1);
      EXPECT_EQ(zombie->CurrHP(), 0);
    } else {
      // Back in the pool with full hit points: a stray area hit counts no second kill.
      ASSERT_FALSE(zombie->InPlay());
      zombie->Hit(100000);
      EXPECT_EQ(Kills(), before + 1);
    }
  }
}

TEST_F(ZombieTest, DeadZombieNeitherWalksNorSearches) {
  CommandCenter();
  Zombie* zombie = Zomb(At(50, 60), {{"destroyTime", 5}});
  Tick(zombie, kDt);
  ASSERT_EQ(zombie->CurrState(), States::Run);
  zombie->Hit(zombie->CurrHP());
  engine::Vector3 where = zombie->transform().position();
  zombie->OnAnimEnd(0);  // a death animation that ends must not wake it
  for (int i = 0; i < 20; ++i) Tick(zombie, kDt);
  EXPECT_EQ(zombie->CurrState(), States::Death);
  EXPECT_EQ(zombie->transform().position(), where);
  EXPECT_FALSE(world().GetTileInfo(zombie->TileX, zombie->TileY)->Find(zombie));
}

TEST_F(ZombieTest, WithNothingToReachItWaitsAndSearchesEveryHalfSecond) {
  Zombie* zombie = Zomb(At(50, 60));  // no Command Center, no player actor
  Tick(zombie, kDt);
  EXPECT_EQ(zombie->CurrState(), States::Idle);
  EXPECT_NEAR(zombie->FindTime(), 0.4f, 1e-5f);
  GameActor* wall = Block(At(52, 62));  // now in sight
  for (int i = 0; i < 3; ++i) Tick(zombie, kDt);
  EXPECT_EQ(zombie->CurrState(), States::Idle);
  Tick(zombie, 0.2f);  // the next search
  EXPECT_EQ(zombie->CurrState(), States::Run);
  EXPECT_EQ(zombie->TileX, 51);
  EXPECT_EQ(zombie->TileY, 61);
  EXPECT_EQ(zombie->TargetPoint(), At(51, 61));
  (void)wall;
}

TEST_F(ZombieTest, BoxedInZombieMovesOrAttacksAtTheFirstSearchAfterItsNeighboursChange) {
  // Its neighbours are zombies that are never updated: it can neither step nor attack, and
  // waits. What frees a tile or comes next to it is seen at its very next search.
  CommandCenter();
  Zombie* zombie = Zomb(At(50, 60), {{"speed", 0}});
  std::vector<Zombie*> box;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) box.push_back(Zomb(At(50 + dx, 60 + dy), {{"speed", 0}}));
  for (int i = 0; i < 12; ++i) Tick(zombie, kDt);  // two searches that find nothing
  ASSERT_EQ(zombie->CurrState(), States::Idle);
  ASSERT_EQ(zombie->TileY, 60);

  struct Case {
    const char* what;
    int x, y;
    bool wall;  // a player actor takes the freed tile
  } cases[] = {{"an inward tile frees up", 50, 59, false}, {"a wall takes a freed tile", 49, 61, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Zombie* leaving = nullptr;
    for (Zombie* z : box)
      if (z->TileX == c.x && z->TileY == c.y) leaving = z;
    ASSERT_NE(leaving, nullptr);
    world().RemoveActor(leaving);
    GameActor* wall = c.wall ? Block(At(c.x, c.y)) : nullptr;
    float before = zombie->FindTime();
    Tick(zombie, before);  // exactly the next search
    if (c.wall) {
      EXPECT_EQ(zombie->Targets(), std::vector<GameActor*>{wall});
      EXPECT_EQ(zombie->TileY, 60);
    } else {
      EXPECT_EQ(zombie->CurrState(), States::Run);
      EXPECT_EQ(zombie->TileX, c.x);
      EXPECT_EQ(zombie->TileY, c.y);
      // Back into the box for the next case.
      zombie->transform().SetPosition(At(50, 60));
      world().AddActor(zombie, true);
      leaving->transform().SetPosition(At(c.x, c.y));
      world().AddActor(leaving, true);
      for (int i = 0; i < 12; ++i) Tick(zombie, kDt);
      ASSERT_EQ(zombie->CurrState(), States::Idle);
    }
  }
}

}  // namespace
