/*
 * These tests check how SoundManager limits, counts and ends effect sounds. Switching on an object
 * built by Effect is what asks for its sound, so most tests never call the manager to play
 * anything. Frame moves engine time and then updates the manager, which is when ended clips are
 * switched off and their places freed.
 */
#include <vector>

#include "engine/AudioSource.h"
#include "presentation/SoundItem.h"
#include "presentation/SoundManager.h"
#include "support/EngineTest.h"

namespace {

class SoundTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    manager = engine::GameObject::Create("Sound")->AddComponent<SoundManager>();
  }
  void TearDown() override {
    // The pause flag is static rather than held per source, so it outlives a test's objects unless
    // it is put back here.
    engine::AudioSource::SetPaused(false);
    EngineTest::TearDown();
  }
  // A switched-off effect object that makes a sound of the slot when switched on.
  engine::GameObject* Effect(int slot, float clipLength = 0.3f) {
    engine::GameObject* o = engine::GameObject::Create("Shot");
    // Switched off before the components go on, so no sound is asked for until SoundIndex and
    // clipLength are set and the test switches the object on.
    o->SetActive(false);
    auto* audio = o->AddComponent<engine::AudioSource>();
    audio->clipLength = clipLength;
    audio->SetEnabled(false);
    o->AddComponent<SoundItem>()->SoundIndex = slot;
    return o;
  }
  static engine::AudioSource* Audio(engine::GameObject* o) { return o->GetComponent<engine::AudioSource>(); }
  void Frame(float dt) {
    // Time moves first, so the manager judges the clips by their state after dt has passed.
    rt().Step(dt);
    manager->MyUpdate();
  }

  SoundManager* manager = nullptr;
};

TEST_F(SoundTest, AtMostFiveOfOneSlotPlayAtOnce) {
  EXPECT_EQ(SoundManager::I(), manager);
  std::vector<engine::GameObject*> shots;
  for (int i = 0; i < 6; ++i) shots.push_back(Effect(4));
  for (auto* s : shots) s->SetActive(true);
  EXPECT_EQ(manager->PlayingCount(4), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Audio(shots[i])->isPlaying());
  // The sixth request is refused outright: its source stays disabled and no earlier sound is cut
  // off for it.
  EXPECT_FALSE(Audio(shots[5])->enabled());
  EXPECT_FALSE(Audio(shots[5])->isPlaying());
  // Another slot has its own five.
  engine::GameObject* other = Effect(5);
  other->SetActive(true);
  EXPECT_TRUE(Audio(other)->isPlaying());
}

TEST_F(SoundTest, SlotOutsideTheRangeOrMissingSourcePlaysNothing) {
  for (int slot : {-1, 17, 100}) {
    engine::GameObject* s = Effect(slot);
    s->SetActive(true);
    EXPECT_FALSE(Audio(s)->enabled()) << slot;
  }
  manager->PlayFX(3, nullptr);
  EXPECT_EQ(manager->PlayingCount(3), 0u);
}

TEST_F(SoundTest, FinishedSoundIsSwitchedOffAndFreesItsPlaceNextFrame) {
  std::vector<engine::GameObject*> shots;
  for (int i = 0; i < 5; ++i) shots.push_back(Effect(2, 0.25f));
  for (auto* s : shots) s->SetActive(true);
  Frame(0.1f);
  EXPECT_EQ(manager->PlayingCount(2), 5u);
  // 0.1 + 0.2 = 0.3 s is past the 0.25 s clip, while the first frame left all five still counted.
  Frame(0.2f);  // the clips have ended
  EXPECT_EQ(manager->PlayingCount(2), 0u);
  EXPECT_FALSE(Audio(shots[0])->enabled());
  engine::GameObject* next = Effect(2);
  next->SetActive(true);
  EXPECT_TRUE(Audio(next)->isPlaying());
}

TEST_F(SoundTest, EffectGoingBackToItsPoolFallsSilentAndPlaysAgainWhenReused) {
  engine::GameObject* s = Effect(1, 1.0f);
  s->SetActive(true);
  s->SetActive(false);
  EXPECT_FALSE(Audio(s)->enabled());
  s->SetActive(true);  // reused in the same frame: counted once
  EXPECT_TRUE(Audio(s)->isPlaying());
  EXPECT_EQ(manager->PlayingCount(1), 1u);
  s->SetActive(false);
  Frame(0.1f);
  EXPECT_EQ(manager->PlayingCount(1), 0u);
}

TEST_F(SoundTest, WhileAllAudioIsPausedSoundsAreStillTakenAndEnd) {
  engine::AudioSource::SetPaused(true);
  engine::GameObject* s = Effect(6, 0.3f);
  s->SetActive(true);
  EXPECT_TRUE(Audio(s)->enabled());
  EXPECT_EQ(manager->PlayingCount(6), 1u);
  // 0.2 s of a 0.3 s clip leaves it counted. The next frame makes 0.4 s, so the sound ends
  // although audio is still paused.
  Frame(0.2f);
  EXPECT_EQ(manager->PlayingCount(6), 1u);
  Frame(0.2f);
  EXPECT_EQ(manager->PlayingCount(6), 0u);
  EXPECT_FALSE(Audio(s)->enabled());
}

}  // namespace
