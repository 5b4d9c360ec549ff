#include "game/GameController.h"
#include "support/EngineTest.h"

namespace {

class GameControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    auto* game = engine::GameObject::Create("Game");
    bgm1 = engine::GameObject::Create("bgm1", game);
    bgm2 = engine::GameObject::Create("bgm2", game);
    bgm2->SetActive(false);
    gc = game->AddComponent<GameController>();
    gc->bgm1 = bgm1;
    gc->bgm2 = bgm2;
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Debug::SetEcho(false, true);
  }
  bool BattleMusic() const { return bgm2->activeSelf() && !bgm1->activeSelf() && gc->IsBgmTime(); }
  bool PeacefulMusic() const { return bgm1->activeSelf() && !bgm2->activeSelf() && !gc->IsBgmTime(); }

  engine::GameObject* bgm1 = nullptr;
  engine::GameObject* bgm2 = nullptr;
  GameController* gc = nullptr;
};

}  // namespace

TEST_F(GameControllerTest, BattleMusicLastsThreeSecondsAfterTheLastAttack) {
  EXPECT_EQ(GameController::GameCtr, gc);
  gc->Battle();
  EXPECT_TRUE(BattleMusic());
  Frames(87, 1.0f / 30.0f);  // 2.9 s
  EXPECT_TRUE(BattleMusic());
  gc->Battle();  // keeps it on without a break
  Frames(89, 1.0f / 30.0f);
  EXPECT_TRUE(BattleMusic());
  Frames(2, 1.0f / 30.0f);  // 3 s after the last attack
  EXPECT_TRUE(PeacefulMusic());

  // A second battle plays the battle music again for 3 s after its last attack.
  gc->Battle();
  EXPECT_TRUE(BattleMusic());
  Frames(3, 1.0f);
  EXPECT_TRUE(PeacefulMusic());
}

TEST_F(GameControllerTest, BeforeInitAFrameRunsWithoutAnInputState) {
  EXPECT_TRUE(gc->States().empty());
  Frames(3);  // effects, actors, spawner and sound run; no state to update
  EXPECT_EQ(gc->CurrGameState(), 0);
}
