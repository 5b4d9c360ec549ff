/*
 * These tests drive sprite animations on a probe actor that records the calls its animation events
 * make. AddSet puts named pictures in the sprite store, Actor spawns an object whose controller
 * starts "Idle", and the tests then advance either the controller or the playing animation by
 * hand. Sets are normally added before the actor, because a plain SAnimation looks for its set
 * when it is made. What is checked is frame timing, event order, chaining, headings and skipped
 * drawing.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "presentation/PresentationFixture.h"
#include "presentation/SAnimation.h"
#include "presentation/SAnimationController.h"
#include "presentation/SpriteManager.h"

namespace {

using nlohmann::json;

// Eight directions of `frames` pictures each, stored in the sprite store under key.
class SpriteAnimationTest : public PresentationTest {
 protected:
  // Each direction has a block of 100 entries, so direction 2, frame 5 is entry 205. A set must
  // therefore stay within 100 frames per direction.
  const engine::Sprite* Pic(const std::string& key, int d, int f) { return &pictures[key][static_cast<size_t>(d * 100 + f)]; }

  void AddSet(const std::string& key, int frames) {
    auto& store = pictures[key];
    // Sized in full before any address is taken: the set keeps raw pointers into this vector, and
    // growing it later would move the sprites and leave those pointers dangling.
    store.resize(800);
    SpriteManager::AnimSet set(8);
    for (int d = 0; d < 8; ++d)
      for (int f = 0; f < frames; ++f) {
        store[static_cast<size_t>(d * 100 + f)].name = key + std::to_string(d) + "_" + std::to_string(f);
        set[static_cast<size_t>(d)].push_back(&store[static_cast<size_t>(d * 100 + f)]);
      }
    // The store shares ownership of the lists only. The sprites they point to belong to the
    // fixture's pictures map, which must live as long as anything draws them.
    SpriteManager::Instance()->AddSprites(key, std::make_shared<const SpriteManager::AnimSet>(std::move(set)));
  }

  static json Anim(const std::string& name, const std::string& set, bool loop, float speed, json events = json::array(),
                   int level = 1, const std::string& next = "Idle") {
    return {{"type", "SAnimation"},
            {"fields",
             {{"animName", name}, {"nextAnimName", next}, {"animSetName", set}, {"isLoop", loop}, {"level", level},
              {"speed", speed}, {"animEvents", std::move(events)}}}};
  }

  // An actor carrying the given animations; the controller plays "Idle" when it is made.
  PresentationProbe* Actor(std::vector<json> anims) {
    json components = json::array({
        {{"type", "PresentationProbe"},
         {"fields",
          {{"sAnimator", {{"ref", ""}, {"component", "SAnimationController"}}},
           {"sRenderer", {{"ref", ""}, {"component", "SpriteRenderer"}}}}}},
        {{"type", "SpriteRenderer"}},
        {{"type", "SAnimationController"}, {"fields", {{"degreeStep", 45}}}},
    });
    // Appended in the order given, which matters when two animations share a name and level, since
    // the first one wins.
    for (auto& a : anims) components.push_back(std::move(a));
    engine::GameObject* o = Spawn({{"name", "Probe"}, {"components", components}});
    return o->GetComponent<PresentationProbe>();
  }

  static SAnimation* Playing(PresentationProbe* a) { return a->SAnimator()->PlayAnim(); }
  static const engine::Sprite* Shown(PresentationProbe* a) { return a->SRenderer()->sprite; }

  std::map<std::string, std::vector<engine::Sprite>> pictures;
};

TEST_F(SpriteAnimationTest, SeveralFramesInOneStepFireEveryEventAndDrawOnlyTheLast) {
  AddSet("Run", 16);
  PresentationProbe* a = Actor({Anim("Idle", "Run", true, 10,
                              json::array({{{"Frame", 1}, {"Index", 3}, {"Event", "EffectEnable"}},
                                           {{"Frame", 2}, {"Index", 0}, {"Event", "Attack"}},
                                           {{"Frame", 2}, {"Index", 1}, {"Event", "EffectFire"}}}))});
  ASSERT_NE(Playing(a), nullptr);
  EXPECT_EQ(Shown(a), Pic("Run", 0, 0));

  // 0.25 s at speed 10 is 2.5 frames. Frames 1 and 2 are both passed, so their events fire in
  // order, but only frame 2 is drawn. The half frame left stays in Timer, which counts frames and
  // not seconds.
  EXPECT_EQ(Playing(a)->MyUpdate(0.25f, 0), -1);
  EXPECT_EQ(a->calls, (std::vector<std::string>{"enable:3", "attack", "fire:1"}));
  EXPECT_EQ(Playing(a)->CurrFrame(), 2);
  EXPECT_FLOAT_EQ(Playing(a)->Timer(), 0.5f);
  EXPECT_EQ(Shown(a), Pic("Run", 0, 2));
}

TEST_F(SpriteAnimationTest, NonLoopingAnimationReportsItsRemainderThenChainsToItsSuccessor) {
  AddSet("Shoot", 16);
  AddSet("Stand", 16);
  PresentationProbe* a = Actor({Anim("Idle", "Stand", true, 1),
                         Anim("Attack", "Shoot", false, 8, json::array({{{"Frame", 15}, {"Event", 4}}}), 1, "Idle")});
  a->SAnimator()->Play(1, "Attack");
  SAnimation* attack = Playing(a);
  ASSERT_EQ(attack->AnimName(), "Attack");

  rt().Step(1.9375f);  // 15.5 frames
  a->SAnimator()->MyUpdate();
  ASSERT_EQ(a->remainders.size(), 1u);
  // The remainder is in seconds: 15.5 frames are half a frame past the last one, and 0.5 / 8 is
  // 0.0625 s.
  EXPECT_FLOAT_EQ(a->remainders[0], 0.5f / 8);
  EXPECT_EQ(Playing(a), attack);
  EXPECT_EQ(Shown(a), Pic("Shoot", 0, 15));

  // 0.0625 s at speed 8 adds the missing half frame. Only this full step past frame 15 hands over
  // to the successor; reaching frame 15 left the attack playing.
  rt().Step(0.0625f);  // the step past the last frame
  a->SAnimator()->MyUpdate();
  ASSERT_NE(Playing(a), nullptr);
  EXPECT_EQ(Playing(a)->AnimName(), "Idle");
  EXPECT_EQ(Playing(a)->CurrFrame(), 0);
  EXPECT_EQ(Playing(a)->Timer(), 0);
  EXPECT_EQ(attack->CurrFrame(), 15);  // the ended animation stays on its last frame
}

TEST_F(SpriteAnimationTest, LoopFiresItsFirstFrameEventsAgainAtEveryWrap) {
  AddSet("Loop", 4);
  PresentationProbe* a = Actor({Anim("Idle", "Loop", true, 4, json::array({{{"Frame", 0}, {"Event", "AnimEnd"}}}))});
  EXPECT_EQ(a->remainders, std::vector<float>{0});  // Play fires frame 0
  // One second at speed 4 is exactly the four frames of the set, so each call wraps once and lands
  // on frame 0 again. Two wraps and the first Play make the three recorded ends.
  Playing(a)->MyUpdate(1.0f, 0);
  Playing(a)->MyUpdate(1.0f, 0);
  EXPECT_EQ(a->remainders, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(Playing(a)->CurrFrame(), 0);
}

TEST_F(SpriteAnimationTest, HeadingIsTheNearestDirectionAndTiesGoUp) {
  AddSet("Run", 16);
  PresentationProbe* a = Actor({Anim("Idle", "Run", true, 10)});
  // 22.5 degrees in radians, the exact midpoint between headings 0 and 45, used for the case where
  // the tie goes to the higher index.
  const float half = 22.5f * 3.14159265f / 180;
  struct Case {
    engine::Vector3 dir;
    int index;
    int degree;
  };
  // Angles run from +z towards +x, so {1, 0, 0} is 90 degrees and index 2. {-0.1, 0, 1} is about
  // 354 degrees, nearest to 360, which wraps to index 0 and not 8. A zero vector gives index 0.
  const Case cases[] = {
      {{0, 0, 1}, 0, 0},          {{1, 0, 0}, 2, 90},    {{-1, 0, 0}, 6, 270},  {{-0.1f, 0, 1}, 0, 0},
      {{std::sin(half), 0, std::cos(half)}, 1, 45},      {{0, 0, -1}, 4, 180},  {{1, 0, -1}, 3, 135},
      {{-1, 0, -1}, 5, 225},      {{0, 0, 0}, 0, 0},     {{-1, 0, 1}, 7, 315},
  };
  for (const Case& c : cases) {
    // Cleared so each case proves a single rotation call, carrying the snapped angle and not the
    // raw one.
    a->calls.clear();
    a->SAnimator()->Rotation(c.dir);
    EXPECT_EQ(a->SAnimator()->RotIndex(), c.index) << c.dir.x << "," << c.dir.z;
    EXPECT_EQ(a->calls, std::vector<std::string>{"rot:" + std::to_string(c.degree)});
  }
  // One entry more than there are picture directions, yet the indexes above stay within 0 to 7 and
  // so remain valid for a set's eight lists.
  EXPECT_EQ(a->SAnimator()->RotationInfos().size(), 9u);
  // The new heading shows at the next frame change, from its own direction list.
  a->SAnimator()->Rotation({1, 0, 0});
  Playing(a)->MyUpdate(0.1f, a->SAnimator()->RotIndex());
  EXPECT_EQ(Shown(a), Pic("Run", 2, 1));
}

TEST_F(SpriteAnimationTest, UnderLoadOnlySomeFrameChangesAreDrawn) {
  AddSet("Run", 16);
  struct Case {
    int reload;
    std::string pattern;  // D drawn, S skipped, per frame change
  };
  // The first four changes are drawn in each case. After that, reload 10 skips one change after
  // nine drawn, reload 4 skips one after three, and reload 1 draws just one change in three.
  const Case cases[] = {
      {1, "DDDDSSDSSDSSD"},
      {10, "DDDDSDDDDDDDDDS"},
      {4, "DDDDSDDDSDDDS"},
  };
  for (const Case& c : cases) {
    PresentationProbe* a = Actor({Anim("Idle", "Run", true, 1)});
    // PlayerInfo is reached through a shared instance, so the value would carry over from the
    // previous case if it were not set for each one.
    PlayerInfo::Instance()->SpriteUpdateCount = c.reload;
    std::string seen;
    for (size_t i = 0; i < c.pattern.size(); ++i) {
      // Emptying the renderer first exposes a skipped draw: the sprite stays null unless this
      // update sets it. At speed 1, a step of 1 s is exactly one frame change.
      a->SRenderer()->sprite = nullptr;
      Playing(a)->MyUpdate(1.0f, 0);
      seen += a->SRenderer()->sprite ? 'D' : 'S';
    }
    EXPECT_EQ(seen, c.pattern) << "reload " << c.reload;
  }
}

TEST_F(SpriteAnimationTest, PlayTakesTheFirstMatchInComponentOrderAtThatLevel) {
  AddSet("A", 16);
  AddSet("B", 16);
  AddSet("C", 16);
  PresentationProbe* a = Actor({Anim("Idle", "A", true, 10), Anim("Idle", "B", true, 10), Anim("Idle", "C", true, 10, json::array(), 2)});
  // Sets A and B both answer to "Idle" at level 1, and A comes first among the components. C has
  // the same name but is found only when level 2 is asked for.
  EXPECT_EQ(Playing(a)->AnimSetName(), "A");
  a->SAnimator()->Play(2, "Idle");
  EXPECT_EQ(Playing(a)->AnimSetName(), "C");
  EXPECT_EQ(a->SAnimator()->Anims().at(1).size(), 2u);

  // A Play that finds no match stops the current animation instead of leaving C running, so the
  // update below runs with nothing playing.
  a->SAnimator()->Play(1, "idle");  // names match exactly
  EXPECT_EQ(Playing(a), nullptr);
  a->SAnimator()->MyUpdate();  // nothing to advance
  a->SAnimator()->Play(7, "Idle");
  EXPECT_EQ(Playing(a), nullptr);
}

TEST_F(SpriteAnimationTest, AnimationWithoutSetIsReportedAndDoesNothing) {
  AddSet("Stand", 16);
  PresentationProbe* a = Actor({Anim("Idle", "Stand", true, 10),
                         Anim("Attack", "Missing", false, 10, json::array({{{"Frame", 0}, {"Event", "Attack"}}}))});
  EXPECT_TRUE(engine::Debug::Contains("AnimSetNames  = Missing"));
  a->SAnimator()->Play(1, "Attack");
  EXPECT_TRUE(engine::Debug::Contains("Play  allSprites = NULL "));
  // The attack has an event on frame 0, but without pictures Play does not fire it.
  EXPECT_TRUE(a->calls.empty());
  rt().Step(0.2f);
  a->SAnimator()->MyUpdate();
  EXPECT_TRUE(engine::Debug::Contains("MyUpdate  allSprites = NULL "));
  // It ends at its first step, so the actor is not left waiting on it.
  ASSERT_NE(Playing(a), nullptr);
  EXPECT_EQ(Playing(a)->AnimName(), "Idle");
  // A heading beyond the set's lists shows nothing and fails nothing.
  EXPECT_EQ(Playing(a)->MyUpdate(0.2f, 12), -1);
}

TEST_F(SpriteAnimationTest, EventHandlerThatRestartsTheAnimationIsNotUndone) {
  AddSet("Shoot", 16);
  PresentationProbe* a = Actor({Anim("Idle", "Shoot", true, 10),
                         Anim("Attack", "Shoot", false, 10, json::array({{{"Frame", 15}, {"Event", "AnimEnd"}}}))});
  a->restartOnEnd = "Attack";
  a->SAnimator()->Play(1, "Attack");
  SAnimation* attack = Playing(a);
  // 1.55 s at speed 10 is 15.5 frames. The handler calls Play while this update is still running,
  // so the update must not write its own frame 15 and half-frame timer over the restarted state.
  attack->MyUpdate(1.55f, 0);  // reaches the last frame, whose handler starts the attack again
  EXPECT_EQ(Playing(a), attack);
  EXPECT_EQ(attack->CurrFrame(), 0);
  EXPECT_EQ(attack->Timer(), 0);
  EXPECT_EQ(Shown(a), Pic("Shoot", 0, 0));
}

TEST_F(SpriteAnimationTest, WarriorAnimationTakesItsSetWhenFirstPlayed) {
  PresentationProbe* a = Actor({{{"type", "SAnimationWarrior"},
                          {"fields", {{"animName", "Idle"}, {"animSetName", "Warrior_Idle"}, {"isLoop", true}, {"speed", 10}}}}});
  // No set is stored yet and nothing is reported, whereas a plain SAnimation logs its missing set
  // when the actor is made.
  EXPECT_FALSE(engine::Debug::Contains("AnimSetNames"));
  AddSet("Warrior_Idle", 16);  // the sets may come after the warrior was made
  a->SAnimator()->Play(1, "Idle");
  // 0.1 s at speed 10 is one frame, so frame 1 of heading 3 is shown.
  Playing(a)->MyUpdate(0.1f, 3);
  EXPECT_EQ(Shown(a), Pic("Warrior_Idle", 3, 1));
}

}  // namespace
