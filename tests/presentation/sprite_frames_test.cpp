/*
 * Plays runs of pictures from the "effects" pack and checks which one is shown at a given moment.
 * The first tests build loose players and move them with Step, so the index follows from elapsed
 * time and rate alone. The later ones check the templates' pictures and sizes, and send an
 * explosion through EffectManager's pool and back.
 */
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "presentation/GameEffect.h"
#include "presentation/PresentationFixture.h"
#include "presentation/SpriteFrames.h"
#include "support/BuiltPacks.h"

namespace {

// Picture runs over the game's own "effects" pack and its Effects sheet.
class SpriteFramesTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    ASSERT_TRUE(built_packs::Load({"effects"}));
  }

  // A loose object playing prefix from the Effects sheet.
  static SpriteFrames* Player(const std::string& prefix, float fps, bool loop, bool hideAtEnd) {
    // The fields are set after the component was added, so Restart has to follow them: it looks up
    // the pictures for the new prefix and shows the first.
    engine::GameObject* o = engine::GameObject::Create("Frames");
    o->AddComponent<engine::SpriteRenderer>();
    auto* frames = o->AddComponent<SpriteFrames>();
    frames->framePrefix = prefix;
    frames->framesPerSecond = fps;
    frames->isLoop = loop;
    frames->hideAtEnd = hideAtEnd;
    frames->Restart();
    return frames;
  }
  // Null means that nothing is drawn.
  static const engine::Sprite* Shown(const SpriteFrames* f) { return f->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite; }
};

TEST_F(SpriteFramesTest, LoopingRunWrapsAndOneShotRunsHideOrHold) {
  SpriteFrames* storm = Player("BladeStorm_", 10, true, false);
  ASSERT_EQ(storm->FrameCount(), 8u);
  ASSERT_NE(Shown(storm), nullptr);
  EXPECT_EQ(Shown(storm)->name, "BladeStorm_0");
  // 0.35 s at 10 pictures a second is 3.5, rounded down to picture 3.
  storm->Step(0.35f);
  EXPECT_EQ(Shown(storm)->name, "BladeStorm_3");
  storm->Step(0.6f);  // 0.95 s: frame 9 wraps to 1
  EXPECT_EQ(Shown(storm)->name, "BladeStorm_1");
  EXPECT_FALSE(storm->Finished());

  SpriteFrames* hide = Player("Hit_Iron_", 10, false, true);
  SpriteFrames* hold = Player("Hit_Iron_", 10, false, false);
  ASSERT_EQ(hide->FrameCount(), 4u);
  // Four pictures last 0.4 s: 0.39 s is still the last one, and the next 0.02 s passes the end.
  // There the hiding player drops its picture and reports index -1, while the other keeps the last
  // picture.
  for (SpriteFrames* f : {hide, hold}) f->Step(0.39f);
  EXPECT_EQ(Shown(hide)->name, "Hit_Iron_3");
  for (SpriteFrames* f : {hide, hold}) f->Step(0.02f);
  EXPECT_TRUE(hide->Finished());
  EXPECT_EQ(Shown(hide), nullptr);
  EXPECT_EQ(hide->FrameIndex(), -1);
  ASSERT_NE(Shown(hold), nullptr);
  EXPECT_EQ(Shown(hold)->name, "Hit_Iron_3");
  // Finishing is not final: a restart puts the first picture back on a renderer left empty.
  hide->Restart();
  EXPECT_EQ(Shown(hide)->name, "Hit_Iron_0");
}

TEST_F(SpriteFramesTest, MissingPicturesOrRendererAreLoggedAndShowNothing) {
  SpriteFrames* none = Player("NoSuchFrame_", 10, true, false);
  none->Step(1);
  EXPECT_EQ(none->FrameCount(), 0u);
  EXPECT_EQ(Shown(none), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("SpriteFrames: no pictures for \"NoSuchFrame_\""));

  auto* bare = engine::GameObject::Create("Bare")->AddComponent<SpriteFrames>();
  bare->framePrefix = "Explosion_";
  // Steps without a Restart before them, and twice, so a missing renderer must be survived on the
  // first step and again on the next.
  bare->Step(1);
  bare->Step(1);
  EXPECT_TRUE(engine::Debug::Contains("has no SpriteRenderer"));
}

// Every picture run an effect template names exists in the sheet, and is sized as asked.
TEST_F(SpriteFramesTest, EveryEffectLookFindsItsPicturesAtItsWorldSize) {
  int looks = 0;
  for (const std::string& name : engine::AssetPacks::AssetNames("effects")) {
    const engine::GameObject* t = engine::AssetPacks::LoadAsset("effects", name);
    if (!t) continue;
    // The pack hands out a const template, so the players are run on a copy.
    engine::GameObject* copy = rt().Instantiate(*t);
    std::vector<SpriteFrames*> frames;
    copy->GetComponentsInChildren(frames, true);
    for (SpriteFrames* f : frames) {
      f->Restart();
      ASSERT_GT(f->FrameCount(), 0u) << name;
      const engine::Sprite* s = Shown(f);
      ASSERT_NE(s, nullptr) << name;
      // The longer side in pixels divided by pixels per unit gives world units, which the object's
      // scale then multiplies: 64 pixels at 100 per unit and scale 2 would be 1.28.
      float side = std::max(s->rect.width, s->rect.height) / s->pixelsPerUnit * f->transform().lossyScale().x;
      EXPECT_NEAR(side, f->worldSize, 0.01f) << name;
      ++looks;
    }
  }
  // Keeps the loop from passing without having found any players.
  EXPECT_GE(looks, 20);
}

// Through the pool, as the game plays it: the explosion runs its frames over its life, ends
// with nothing drawn, and a reused instance starts again at its first frame.
TEST_F(SpriteFramesTest, PooledExplosionPlaysOutAndRestartsWhenReused) {
  EffectManager* mgr = EffectManager::Instance();
  auto frame = [&](float dt) {
    rt().Step(dt);
    mgr->UpdateEffects();
  };
  engine::GameObject* boom = mgr->ActiveEffect("Explosion_Small", nullptr, engine::Vector3{2, 0, 3});
  ASSERT_NE(boom, nullptr);
  auto* look = boom->GetComponentInChildren<SpriteFrames>();
  ASSERT_NE(look, nullptr);
  frame(0.1f);
  int early = look->FrameIndex();
  for (int i = 0; i < 3; ++i) frame(0.1f);
  EXPECT_GT(look->FrameIndex(), early);
  float life = boom->GetComponent<GameEffect>()->LifeTime;
  // Starts at 0.4 because four frames have already run, and goes 0.2 s past the lifetime so that
  // rounding cannot leave the explosion active.
  for (float t = 0.4f; t < life + 0.2f; t += 0.1f) frame(0.1f);
  EXPECT_FALSE(boom->activeSelf());
  EXPECT_EQ(mgr->PoolSize("Explosion_Small"), 1u);

  engine::GameObject* again = mgr->ActiveEffect("Explosion_Small", nullptr, engine::Vector3{0, 0, 0});
  // The pool held one instance, so the same object comes back and look still points into it.
  ASSERT_EQ(again, boom);
  // No frame has run since the reuse: taking it from the pool must itself rewind the pictures, or
  // the old run's end would show first.
  EXPECT_EQ(look->FrameIndex(), 0);
  EXPECT_EQ(Shown(look)->name, "Explosion_0");
}

}  // namespace
