/*
 * Drives a GOAnimation queue with frames of fixed length and checks where the object stands after
 * them. Steps and timed events are added first and start counting with Play; Play during a run
 * appends another group behind the steps still queued. The fixture counts the end and frame
 * callbacks and logs fired events with their frame number, so the tests can pin down the exact
 * frame in which something happens. Later tests cover stopping early, callbacks that change the
 * queue, spawned particles and sounds, and copying.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "presentation/GOAnimation.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using MT = GOAnimation::MovingType;

// Tolerance for positions, scales and times; the angle checks use a wider 0.05 degrees.
constexpr float kEps = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, kEps) << what;
  EXPECT_NEAR(actual.y, expected.y, kEps) << what;
  EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

// Headless frames of a quarter second (exact in binary, so step ends fall on frame ends).
class GOAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    go = engine::GameObject::Create("Mover");
    anim = go->AddComponent<GOAnimation>();
    // Both callbacks only count, so a test can tell "ended once" from "ended again". They capture
    // the fixture, which outlives the frames a test runs.
    anim->onAnimEnd = [this](GOAnimation&) { ++ends; };
    anim->onAnimFrame = [this](GOAnimation&) { ++frameCalls; };
  }
  Vector3 Pos() const { return go->transform().position(); }
  // A callback event that records the frame number it fired in.
  void Mark(float time, const std::string& msg) {
    // The frame number is read when the event fires, not when it is added: "b@2" means that b went
    // off in the second frame.
    auto record = [this](GOAnimation&, const std::string& m) {
      fired.push_back(m + "@" + std::to_string(engine::Time::frameCount()));
    };
    anim->AddCallbackEvent(time, record, msg);
  }

  engine::GameObject* go = nullptr;
  GOAnimation* anim = nullptr;
  int ends = 0;
  int frameCalls = 0;
  std::vector<std::string> fired;
};

TEST(GOAnimationEase, WeightsFollowTheTables) {
  struct Case {
    MT type;
    float time, duration, weight;
  };
  const Case cases[] = {
      {MT::Linear, 0.25f, 1, 0.25f},
      {MT::SmoothEnd, 0.25f, 1, 0.636f},            // half way from 0.54 (at 0.2) to 0.732 (at 0.3)
      {MT::SmoothEnd, 0.15f, 1, 0.42f},             // half way from 0.3 (at 0.1) to 0.54 (at 0.2)
      {MT::SmoothStart, 1.5f, 2, 0.364f},           // 0.75: half way from 0.268 to 0.46
      {MT::SmoothStart, 1, 1, 1},                    // k = 10
      {MT::SmoothEnd, 0, 1, 0},
      {MT::SmoothStart, 0.05f, 1, 0.001f},
      {MT::Linear, 0, 0, 1},  // a step without length is at its end, never NaN
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, so an Ease that returns true without writing the weight
    // is caught.
    float w = -1;
    ASSERT_TRUE(GOAnimation::AnimationKey::Ease(c.type, c.time, c.duration, w));
    EXPECT_NEAR(w, c.weight, 1e-4f) << static_cast<int>(c.type) << " at " << c.time << "/" << c.duration;
  }
  float w = 0;
  // 7 is not a type Ease can handle: it reports that by returning false.
  EXPECT_FALSE(GOAnimation::AnimationKey::Ease(static_cast<MT>(7), 0.5f, 1, w));
}

TEST_F(GOAnimationTest, StepRunsToItsEndThenTheQueueEndsOnce) {
  anim->AddPosition({4, 0, 0}, 1, MT::Linear);
  anim->Play(0);
  ASSERT_TRUE(anim->IsPlay());
  ASSERT_TRUE(anim->enabled());
  for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) {
    Frames(1, 0.25f);
    ExpectNear(Pos(), {x, 0, 0});
  }
  EXPECT_EQ(anim->Frames().size(), 1u) << "a step whose duration is exactly reached stays current";
  // Traced in quarters: frames 1 to 4 bring the step to exactly 1 s, frame 5 passes its end and
  // removes it at 1.25 s, and frame 6 finds the queue empty and reports the end. That last frame
  // advances nothing, hence five frame callbacks for six frames.
  Frames(1, 0.25f);
  EXPECT_TRUE(anim->Frames().empty());
  EXPECT_EQ(ends, 0);
  EXPECT_NEAR(anim->TotalTime(), 1.25f, kEps);
  Frames(1, 0.25f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim->IsPlay());
  EXPECT_FALSE(anim->enabled());
  EXPECT_EQ(frameCalls, 5) << "onAnimFrame runs on frames that advance the queue";
  Frames(3, 0.25f);
  EXPECT_EQ(ends, 1);
  ExpectNear(Pos(), {4, 0, 0});
}

TEST_F(GOAnimationTest, EasedAndCurvedPaths) {
  anim->AddPosition({1, 0, 0}, 1, MT::SmoothEnd);
  anim->AddPosition({3, 0, 0}, {2, 2, 0}, 1, MT::Linear);  // from (1,0,0) bent toward (2,2,0)
  anim->Play(0);
  Frames(1, 0.25f);
  ExpectNear(Pos(), {0.636f, 0, 0}, "SmoothEnd at a quarter");
  // The first second belongs to the eased step, which leaves the object at (1,0,0). Half way along
  // the curve the weights are 1/4, 1/2, 1/4: x = 0.25 + 1 + 0.75 = 2 and y = 0.5 * 2 = 1.
  Frames(5, 0.25f);  // 1.5 s: the curve at m = 0.5
  ExpectNear(Pos(), {2, 1, 0}, "Bézier midpoint");
  Frames(2, 0.25f);
  ExpectNear(Pos(), {3, 0, 0});
}

TEST_F(GOAnimationTest, EulerTurnsAreRelativeAndQuaternionsAbsolute) {
  go->transform().SetEulerAngles({0, 30, 0});
  anim->AddPosAndRot({0, 0, 2}, Vector3{0, 90, 0}, 1, MT::Linear);
  anim->AddRotAndScl(Quaternion::Euler(0, 10, 0), {2, 2, 2}, 1, MT::Linear);
  anim->Play(0);
  // A Vector3 turn is added to the rotation the step starts from: half of 90 on top of 30 gives
  // 75, and the step ends at 120.
  Frames(2, 0.25f);
  EXPECT_NEAR(go->transform().eulerAngles().y, 75, 0.05f);
  Frames(3, 0.25f);  // 1.25 s: the first step has finished
  // The quaternion is a target, so this step goes from 120 to 10 rather than adding 10. After a
  // quarter of it 27.5 degrees are gone, and the scale has moved a quarter of the way from 1 to 2.
  EXPECT_NEAR(go->transform().eulerAngles().y, 120 - 110 * 0.25f, 0.05f);
  ExpectNear(go->transform().localScale, {1.25f, 1.25f, 1.25f});
  Frames(3, 0.25f);
  EXPECT_NEAR(go->transform().eulerAngles().y, 10, 0.05f);
}

TEST_F(GOAnimationTest, TinyDelayDoesNotTurnTwice) {
  go->transform().SetEulerAngles({0, 30, 0});
  anim->AddPosAndRot({0, 0, 0}, Vector3{0, 90, 0}, 1, MT::Linear);
  anim->Play(0.0005f);  // starts the step at once and again when the delay runs out
  // Starting the step a second time must not add the turn to an end angle already computed; that
  // would finish at 210 instead of 30 + 90 = 120.
  Frames(5, 0.25f);
  EXPECT_NEAR(go->transform().eulerAngles().y, 120, 0.05f);
}

// Events are added out of order on purpose: firing follows their times, not the order of the
// calls.
TEST_F(GOAnimationTest, EventsFireInTheirFramesOnceInTimeOrder) {
  Mark(0.3f, "c");
  Mark(0.1f, "a");
  Mark(0.2f, "b");
  anim->Play(0);
  Frames(3, 0.1f);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
  // The last event has fired in this frame, but the end is reported only in a later one, as with
  // steps.
  EXPECT_TRUE(anim->Events().empty());
  EXPECT_EQ(ends, 0);
  Frames(3, 0.1f);
  EXPECT_EQ(fired.size(), 3u);
  EXPECT_EQ(ends, 1) << "a queue of events only ends when they have all fired";
}

TEST_F(GOAnimationTest, DelayHoldsStepsAndEventsAndCarriesTheOverrun) {
  anim->AddPosition({1, 0, 0}, 1, MT::Linear);
  Mark(0.25f, "e");
  anim->Play(0.4f);
  Frames(1, 0.25f);
  ExpectNear(Pos(), {0, 0, 0});
  EXPECT_TRUE(fired.empty());
  Frames(1, 0.25f);  // 0.1 s past the delay
  ExpectNear(Pos(), {0.1f, 0, 0});
  EXPECT_TRUE(fired.empty());
  Frames(1, 0.25f);  // 0.35 s
  EXPECT_EQ(fired, (std::vector<std::string>{"e@3"}));
}

TEST_F(GOAnimationTest, GroupPlayedWhileRunningWaitsForEarlierStepsAndItsDelay) {
  anim->AddPosition({1, 0, 0}, 1, MT::Linear);
  Mark(0.5f, "g0");
  anim->Play(0);
  Frames(2, 0.25f);  // half way through group 0
  anim->AddPosition({1, 2, 0}, 1, MT::Linear);
  Mark(0, "g1-start");
  Mark(0.5f, "g1-half");
  anim->Play(0.5f);
  // The three are the running step, the 0.5 s pause and the new step. Events of the second group
  // count from the end of that pause: 1.0 + 0.5 = 1.5 s is frame 6, and half a second later is
  // frame 8.
  EXPECT_EQ(anim->Frames().size(), 3u) << "a pause step sits between the groups";
  Frames(2, 0.25f);  // 1.0 s: group 0 done
  ExpectNear(Pos(), {1, 0, 0});
  Frames(2, 0.25f);  // 1.5 s: pause done, group 1 starts
  ExpectNear(Pos(), {1, 0, 0});
  Frames(2, 0.25f);  // 2.0 s
  ExpectNear(Pos(), {1, 1, 0});
  // The second group ends at 2.5 s, in frame 10; the remaining two frames let the queue drop its
  // last step and report the end, once for both groups.
  Frames(4, 0.25f);
  ExpectNear(Pos(), {1, 2, 0});
  EXPECT_EQ(fired, (std::vector<std::string>{"g0@2", "g1-start@6", "g1-half@8"}));
  EXPECT_EQ(ends, 1);
}

TEST_F(GOAnimationTest, GroupAddedAfterEarlierStepsRanOutStillStarts) {
  // Group 0 is one short step and a late event that keeps the queue playing.
  go->transform().SetEulerAngles({0, 30, 0});
  anim->AddScale({2, 2, 2}, 0.25f, MT::Linear);
  Mark(2, "late");
  anim->Play(0);
  Frames(3, 0.25f);
  // The state under test: still playing, because the event at 2 s is pending, but with no step
  // left whose end could start the new group.
  ASSERT_TRUE(anim->Frames().empty());
  ASSERT_TRUE(anim->IsPlay());
  anim->AddPosAndRot({0, 0, 0}, Vector3{0, 90, 0}, 0.5f, MT::Linear);
  anim->Play(0);
  Frames(3, 0.25f);
  EXPECT_NEAR(go->transform().eulerAngles().y, 120, 0.05f) << "the turn starts from the rotation it had";
}

TEST_F(GOAnimationTest, StepsDoNotRunBeforePlay) {
  anim->AddPosition({1, 0, 0}, 1, MT::Linear);
  Frames(2, 0.25f);
  ExpectNear(Pos(), {0, 0, 0});
  EXPECT_FALSE(anim->enabled());
  // The two frames before this call do not count toward the step, so two frames after it the
  // object is half way and not at the end.
  anim->Play(0);
  Frames(2, 0.25f);
  ExpectNear(Pos(), {0.5f, 0, 0});
}

TEST_F(GOAnimationTest, FinishLandsWhereTheWholeQueueEndsAndKeepsEvents) {
  go->transform().SetEulerAngles({0, 30, 0});
  anim->AddPosition({2, 0, 0}, 1, MT::Linear);
  anim->AddScale({3, 3, 3}, 1, MT::Linear);
  anim->AddPosAndRot({2, 0, 5}, Vector3{0, 90, 0}, 1, MT::Linear);
  Mark(10, "kept");
  anim->Play(0);
  Frames(1, 0.25f);
  // Only a quarter of the first step has run. Finish must still apply the results of the steps
  // that never started: the scale from the second, and from the third the position and the 90
  // degrees added to 30.
  anim->Finish();
  ExpectNear(Pos(), {2, 0, 5});
  ExpectNear(go->transform().localScale, {3, 3, 3});
  EXPECT_NEAR(go->transform().eulerAngles().y, 120, 0.05f);
  EXPECT_TRUE(anim->Frames().empty());
  EXPECT_EQ(anim->Events().size(), 1u);
  EXPECT_FALSE(anim->IsPlay());
  EXPECT_FALSE(anim->enabled());
  Frames(4, 0.25f);
  EXPECT_EQ(ends, 0) << "Finish ends without onAnimEnd";
}

TEST_F(GOAnimationTest, ClearDropsEverythingWithoutEnding) {
  anim->AddPosition({2, 0, 0}, 1, MT::Linear);
  Mark(0.5f, "never");
  anim->Play(0);
  Frames(1, 0.25f);
  // Unlike Finish, Clear leaves the object where the last frame put it: a quarter of the way to x
  // = 2.
  anim->Clear();
  Frames(4, 0.25f);
  ExpectNear(Pos(), {0.5f, 0, 0});
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(anim->GroupLevel(), 0);
  EXPECT_TRUE(anim->Frames().empty() && anim->Events().empty());
}

TEST_F(GOAnimationTest, DestroyTakesTheObjectAway) {
  anim->AddPosition({2, 0, 0}, 1, MT::Linear);
  anim->Play(0);
  // The handle turns false once the object is gone, which the raw pointers go and anim cannot
  // show; neither may be used after the destruction.
  engine::Handle<engine::GameObject> alive(go);
  anim->Destroy();
  Frames(1, 0.25f);
  EXPECT_FALSE(alive);
}

TEST_F(GOAnimationTest, LastPathPositionSearchesFromTheBack) {
  // With no move queued the answer falls back to the object's own position.
  go->transform().localPosition = {7, 0, 0};
  ExpectNear(anim->GetLastPathPosition(), {7, 0, 0}, "no move queued");
  anim->AddPosition({1, 0, 0}, 1, MT::Linear);
  anim->AddTransform({2, 0, 0}, {9, 9, 9}, Quaternion::identity(), {1, 1, 1}, 1, MT::Linear);
  anim->AddScale({2, 2, 2}, 1, MT::Linear);
  // The scale step at the back carries no position and is passed over; the transform step before
  // it answers with its end point, not with the second vector given to it.
  ExpectNear(anim->GetLastPathPosition(), {2, 0, 0});
}

TEST_F(GOAnimationTest, CallbacksMayClearOrReplay) {
  Mark(0.25f, "first");
  // All three events are due in the same frame and run in the order they were added. Clearing from
  // inside the second must stop the third, even though the queue is being worked through at that
  // moment.
  anim->AddCallbackEvent(0.25f, [](GOAnimation& a, const std::string&) { a.Clear(); }, "clear");
  Mark(0.25f, "dropped");
  anim->Play(0);
  Frames(1, 0.25f);
  EXPECT_EQ(fired, (std::vector<std::string>{"first@1"}));

  // The end of one run may start the next.
  int runs = 0;
  // Replaces the fixture's counter. The first run scales x to 1, and the first two ends queue runs
  // to 2 and 3; the third end queues nothing, so the chain stops at three.
  anim->onAnimEnd = [&runs](GOAnimation& a) {
    if (++runs < 3) {
      a.AddScale({static_cast<float>(runs + 1), 1, 1}, 0.25f, MT::Linear);
      a.Play(0);
    }
  };
  anim->AddScale({1, 1, 1}, 0.25f, MT::Linear);
  anim->Play(0);
  Frames(12, 0.25f);
  EXPECT_EQ(runs, 3);
  EXPECT_NEAR(go->transform().localScale.x, 3, kEps);
}

TEST_F(GOAnimationTest, ParticleBurstIsPlacedScaledAndTakenAway) {
  auto burst = engine::GameObject::CreateTemplate("Burst");
  engine::GameObject::Create("Spark", burst.get());
  engine::GameObject::Create("Smoke", burst.get());
  anim->AddParticleEvent(0.25f, burst.get(), {1, 2, 3}, 0.5f, 0.5f);
  anim->Play(0);
  Frames(1, 0.25f);
  engine::GameObject* copy = nullptr;
  // The copy is found by elimination: apart from the mover it is the only root, since the template
  // itself is not among the roots.
  for (auto& root : rt().Roots())
    if (root.get() != go) copy = root.get();
  ASSERT_NE(copy, nullptr);
  engine::Handle<engine::GameObject> alive(copy);
  ExpectNear(copy->transform().localPosition, {1, 2, 3});
  ASSERT_EQ(copy->transform().childCount(), 2);
  // The scale lands on the children of the burst.
  for (int i = 0; i < 2; ++i) ExpectNear(copy->transform().GetChild(i)->localScale, {0.5f, 0.5f, 0.5f});
  // A life of 0.5 s is two frames: the copy outlasts the first and is gone after the second.
  Frames(1, 0.25f);
  EXPECT_TRUE(alive);
  Frames(1, 0.25f);
  EXPECT_FALSE(alive) << "gone after its life time";

  // A null template is logged when the event is added, and playing it afterwards leaves the mover
  // as the only root.
  anim->AddParticleEvent(0, nullptr, {}, 1, 1);
  EXPECT_TRUE(engine::Debug::Contains("particle null"));
  anim->Play(0);
  Frames(2, 0.25f);
  EXPECT_EQ(rt().Roots().size(), 1u);
}

TEST_F(GOAnimationTest, SoundPlaysOnItsOwnObjectForTheClipLength) {
  // The clip brings its own length of 0.5 s, so this test needs no pack; the object is looked up
  // by the name built from the clip.
  anim->AddSoundEvent(0.25f, AudioClip{"effects", "Sfx_Test", 0.5f});
  anim->Play(0);
  Frames(1, 0.25f);
  engine::GameObject* sound = rt().Find("Audio: Sfx_Test");
  ASSERT_NE(sound, nullptr);
  auto* source = sound->GetComponent<engine::AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip, "Sfx_Test");
  engine::Handle<engine::GameObject> alive(sound);
  Frames(2, 0.25f);
  EXPECT_FALSE(alive);
}

TEST_F(GOAnimationTest, SoundLengthComesFromThePackWhenNotGiven) {
  ASSERT_TRUE(built_packs::Load({"effects"}));
  // A length of 0 means "not given" and sends Length to the pack's data. The bounds are wide
  // because the exact value belongs to the clip.
  float seconds = AudioClip{"effects", "Sfx_Rifle", 0}.Length();
  EXPECT_GT(seconds, 0.01f);
  EXPECT_LT(seconds, 5);

  anim->AddSoundEvent(0, AudioClip{"effects", "NoSuchClip", 0});
  anim->Play(0);
  Frames(1, 0.25f);
  EXPECT_EQ(rt().Find("Audio: NoSuchClip"), nullptr) << "a clip that cannot be read makes no object";
  EXPECT_TRUE(engine::Debug::Contains("NoSuchClip"));
  engine::AssetPacks::Reset();
}

TEST_F(GOAnimationTest, RegisteredForTemplatesAndCopiedIdle) {
  RegisterGameComponents();
  EXPECT_NE(engine::ComponentRegistry::Instance().Create("GOAnimation"), nullptr);
  anim->AddPosition({1, 0, 0}, 1, MT::Linear);
  anim->Play(0);
  engine::GameObject* copy = rt().Instantiate(*go);
  auto* copied = copy->GetComponent<GOAnimation>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->Frames().empty());
  EXPECT_FALSE(copied->IsPlay());
  // The original goes on playing during these frames. Had its queue been copied too, the copy
  // would now stand at x = 0.5.
  Frames(2, 0.25f);
  ExpectNear(copy->transform().position(), {0, 0, 0});
}

}  // namespace
