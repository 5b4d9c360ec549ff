/*
 * Drives EffectManager through the life of an effect: activation from a template, placement or
 * following, release into the pool, reuse or destruction. The templates come from a small pack
 * that the fixture writes, and time moves only when a test steps the runtime and then updates the
 * manager. Later fixtures build on this one to check loading by key and an actor's effect table,
 * which picks the key and the reference point before handing over to the manager.
 */
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "presentation/EffectEvent.h"
#include "presentation/EffectManager.h"
#include "presentation/GameEffect.h"
#include "presentation/PresentationFixture.h"

namespace {

using nlohmann::json;
using Mode = EffectManager::FollowingType;

// nlohmann/json turns a braced list of pairs that start with a string into an object. The extra
// pair of braces after "components" is therefore needed to make an array holding one component.
json Effect(const std::string& name, json fields, json position = {0, 0, 0}) {
  return {{"name", name}, {"position", position}, {"components", {{{"type", "GameEffect"}, {"fields", fields}}}}};
}

class EffectsTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    // The first three share the offset (0, 1, 0), which the placement tests look for. Forever has
    // neither a lifetime nor the keep flag, Gone is destroyed on release where the others are
    // pooled, and Plain has no components at all.
    WritePack("effects", {Effect("Spark", {{"LifeTime", 0.5}}, {0, 1, 0}), Effect("Keep", {{"IsKeepEffect", true}}, {0, 1, 0}),
                          Effect("Forever", json::object(), {0, 1, 0}), Effect("Gone", {{"LifeTime", 0.2}, {"IsDelete", true}}),
                          Effect("SparkIron", {{"LifeTime", 0.5}}), {{"name", "Plain"}}});
    UsePackFolder();
    mgr = EffectManager::Instance();
  }

  // A reference point at (5, 0, 5) turned 90 degrees.
  engine::GameObject* Reference() {
    engine::GameObject* o = engine::GameObject::Create("Reference");
    o->transform().localPosition = {5, 0, 5};
    o->transform().localRotation = engine::Quaternion::Euler(0, 90, 0);
    return o;
  }
  // Stands at (2, 0, 3), away from the table's owner at (10, 0, 0), so an effect's position shows
  // which of the two it was placed on.
  PresentationProbe* Target(ActorMatrial material) {
    engine::GameObject* o = engine::GameObject::Create("Target");
    o->transform().localPosition = {2, 0, 3};
    auto* a = o->AddComponent<PresentationProbe>();
    a->material = material;
    return a;
  }
  // Steps the runtime first and updates the manager second. A reference moved before the call is
  // thus in place when following effects are updated.
  void Frame(float dt = 0.1f) {
    rt().Step(dt);
    mgr->UpdateEffects();
  }
  // Passes a null object on as a null effect; the result still has to be non-null before a member
  // is used.
  static GameEffect* Of(engine::GameObject* o) { return o ? o->GetComponent<GameEffect>() : nullptr; }

  EffectManager* mgr = nullptr;
};

TEST_F(EffectsTest, PoolGrowsOnDemandAndHandsOutTheOldestIdleFirst) {
  engine::GameObject* a = mgr->ActiveEffect("Spark", nullptr, {0, 0, 0});
  engine::GameObject* b = mgr->ActiveEffect("Spark", nullptr, {0, 0, 0});
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  Of(a)->DeleteEffect();
  Of(b)->DeleteEffect();
  EXPECT_EQ(mgr->PoolSize("Spark"), 2u);
  // The instances were released in the order a, b and must come back in that order. A last-in,
  // first-out pool would give b here.
  EXPECT_EQ(mgr->ActiveEffect("Spark", nullptr, {0, 0, 0}), a);
  EXPECT_EQ(mgr->ActiveEffect("Spark", nullptr, {0, 0, 0}), b);
  // Two instances were made and then reused, so the count is still 2.
  EXPECT_EQ(mgr->ActiveCount(), 2u);
  // Releasing one twice must not put it in the pool twice (it would be handed out twice).
  Of(a)->DeleteEffect();
  Of(a)->DeleteEffect();
  // a went back twice and b is still live, so exactly one instance is idle.
  EXPECT_EQ(mgr->PoolSize("Spark"), 1u);
}

TEST_F(EffectsTest, PrewarmedInstancesWaitSwitchedOffAndAreHandedOutFirst) {
  // Taken before the prewarm to show that the requested 3 counts idle instances alone: the pool
  // reaches 3 with this one live beside it.
  engine::GameObject* live = mgr->ActiveEffect("Spark", nullptr, {0, 0, 0});
  ASSERT_TRUE(mgr->Prewarm("Spark", 3));
  EXPECT_EQ(mgr->PoolSize("Spark"), 3u);
  EXPECT_EQ(mgr->LiveCount("Spark"), 1u);
  EXPECT_TRUE(mgr->Prewarm("Spark", 2));  // already that many: nothing more is made
  EXPECT_EQ(mgr->PoolSize("Spark"), 3u);
  EXPECT_FALSE(mgr->Prewarm("NoSuchEffect", 2));
  EXPECT_EQ(mgr->Keys(), (std::vector<std::string>{"Spark"}));
  // This count covers idle instances as well as live ones, here 3 + 1 = 4. Taking the three idle
  // ones must leave it unchanged.
  size_t made = mgr->ActiveCount();
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < 3; ++i) taken.push_back(mgr->ActiveEffect("Spark", nullptr, {0, 0, 0}));
  for (engine::GameObject* o : taken) {
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o, live);
    EXPECT_TRUE(o->activeSelf());
  }
  EXPECT_EQ(mgr->PoolSize("Spark"), 0u);
  EXPECT_EQ(mgr->ActiveCount(), made);  // every one was waiting already
  EXPECT_EQ(mgr->LiveCount("Spark"), 4u);
}

TEST_F(EffectsTest, FollowingModesPlaceTheTemplateOffsetAtTheReference) {
  engine::GameObject* ref = Reference();
  engine::Quaternion turned = engine::Quaternion::Euler(0, 90, 0);
  struct Case {
    Mode mode;
    bool turns;
    bool follows;
  };
  // StartPosition takes the reference's position alone, StartTransform its rotation too, and
  // Follow also remembers the reference as its target.
  for (Case c : {Case{Mode::StartPosition, false, false}, Case{Mode::StartTransform, true, false}, Case{Mode::Follow, false, true}}) {
    engine::GameObject* e = mgr->ActiveEffect("Forever", nullptr, &ref->transform(), c.mode);
    ASSERT_NE(e, nullptr);
    // Reference (5, 0, 5) plus offset (0, 1, 0). The reference is turned about the vertical axis,
    // so its rotation cannot shift this offset and one expected value serves all three modes.
    EXPECT_EQ(e->transform().position(), (engine::Vector3{5, 1, 5})) << static_cast<int>(c.mode);
    EXPECT_EQ(e->transform().rotation() == turned, c.turns) << static_cast<int>(c.mode);
    EXPECT_EQ(Of(e)->FollowTarget() != nullptr, c.follows);
    EXPECT_EQ(e->parent(), nullptr);
  }
  engine::GameObject* child = mgr->ActiveEffect("Forever", nullptr, &ref->transform(), Mode::Child);
  EXPECT_EQ(child->parent(), ref);
  // As a child the effect keeps the bare template offset as its local position; the reference's
  // own place comes in through the parent.
  EXPECT_EQ(child->transform().localPosition, (engine::Vector3{0, 1, 0}));
  // Back in the pool it is detached and at its recorded placement again.
  Of(child)->DeleteEffect();
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_FALSE(child->activeSelf());
  EXPECT_EQ(child->transform().localPosition, (engine::Vector3{0, 1, 0}));
}

TEST_F(EffectsTest, FollowKeepsToTheTargetAndKeptEffectsKeepTheirOffset) {
  engine::GameObject* ref = Reference();
  engine::GameObject* timed = mgr->ActiveEffect("Spark", nullptr, &ref->transform(), Mode::Follow);
  engine::GameObject* kept = mgr->ActiveEffect("Keep", nullptr, &ref->transform(), Mode::Follow);
  engine::GameObject* forever = mgr->ActiveEffect("Forever", nullptr, &ref->transform(), Mode::Follow);
  // Moved after activation, so the next frame shows which effects go along with the reference and
  // which stay where they started.
  ref->transform().localPosition = {7, 0, 7};
  Frame();
  EXPECT_EQ(timed->transform().position(), (engine::Vector3{7, 0, 7}));  // the target's position, no offset
  EXPECT_EQ(kept->transform().position(), (engine::Vector3{7, 1, 7}));
  EXPECT_EQ(forever->transform().position(), (engine::Vector3{5, 1, 5}));  // no lifetime: left alone
  // Following copies the target's rotation as well as its position.
  EXPECT_EQ(timed->transform().rotation(), engine::Quaternion::Euler(0, 90, 0));

  // The timed one releases itself and is reset; the others stay live.
  for (int i = 0; i < 5; ++i) Frame();
  // One frame before the loop and five in it make 0.6 s, past the 0.5 s lifetime.
  EXPECT_FALSE(timed->activeSelf());
  EXPECT_EQ(timed->transform().localPosition, (engine::Vector3{0, 1, 0}));
  // The clock must be back at zero, or the next use of this pooled instance would begin with its
  // lifetime already spent.
  EXPECT_EQ(Of(timed)->CurrentTime(), 0);
  EXPECT_EQ(mgr->PoolSize("Spark"), 1u);
  for (int i = 0; i < 50; ++i) Frame();
  EXPECT_TRUE(kept->activeSelf());
  EXPECT_TRUE(forever->activeSelf());

  // Taken again with a plain placement, it no longer follows the old reference.
  engine::GameObject* again = mgr->ActiveEffect("Spark", nullptr, {1, 0, 1});
  EXPECT_EQ(again, timed);
  EXPECT_EQ(Of(again)->FollowTarget(), nullptr);
  Frame();
  // A position given outright is used as it is. The template's offset of 1 upwards is not added,
  // and the frame in between shows that nothing pulls the effect back to the old reference.
  EXPECT_EQ(again->transform().position(), (engine::Vector3{1, 0, 1}));
}

TEST_F(EffectsTest, MissingTemplatesAreReportedAndGiveNothing) {
  // Two messages are expected from one call: the template could not be added, and so there was no
  // effect to activate.
  EXPECT_EQ(mgr->ActiveEffect("Nope", nullptr, {0, 0, 0}), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("------------- AddEffect  key = Nope"));
  EXPECT_TRUE(engine::Debug::Contains("EffectManager.ActiveEffect Effect null Name = Nope"));
  // A template without an effect component is refused rather than trusted.
  EXPECT_EQ(mgr->ActiveEffect("Plain", nullptr, {0, 0, 0}), nullptr);
  EXPECT_TRUE(engine::Debug::Contains("\"Plain\" carries no GameEffect"));
  // Neither refusal may leave an instance behind in the manager's count.
  EXPECT_EQ(mgr->ActiveCount(), 0u);
}

TEST_F(EffectsTest, ReleasingWhileAGameLoadsLeavesTheEffectLive) {
  engine::GameObject* e = mgr->ActiveEffect("Forever", nullptr, {0, 0, 0});
  // While this flag is set, DeleteEffect leaves the effect switched on and out of the pool. The
  // flag sits in a singleton and not in this test's objects, so it is put back at the end.
  PlayerInfo::Instance()->IsLodinag = true;
  Of(e)->DeleteEffect();
  EXPECT_TRUE(e->activeSelf());
  EXPECT_EQ(mgr->PoolSize("Forever"), 0u);
  PlayerInfo::Instance()->IsLodinag = false;
}

TEST_F(EffectsTest, DestroyedOnReleaseAndEveryOtherEffectStillUpdatedThatFrame) {
  // Both of these expire in the same update, with a third effect activated after them. A loop that
  // skips an entry when one is removed would miss b or c.
  engine::GameObject* a = mgr->ActiveEffect("Gone", nullptr, {0, 0, 0});
  engine::GameObject* b = mgr->ActiveEffect("Gone", nullptr, {0, 0, 0});
  engine::GameObject* c = mgr->ActiveEffect("Spark", nullptr, {0, 0, 0});
  engine::Handle<engine::GameObject> ha(a), hb(b);
  // 0.25 s is past Gone's lifetime of 0.2 s but short of Spark's 0.5 s, so c must survive with its
  // clock moved on by one full frame.
  Frame(0.25f);
  EXPECT_EQ(mgr->ActiveCount(), 1u);
  EXPECT_FLOAT_EQ(Of(c)->CurrentTime(), 0.25f);
  rt().Step(0);  // destroys happen at the end of a frame
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hb);
}

TEST_F(EffectsTest, ClearingDestroysIdleInstancesAndKeepsTemplates) {
  engine::GameObject* idle = mgr->ActiveEffect("Spark", nullptr, {0, 0, 0});
  engine::GameObject* live = mgr->ActiveEffect("Spark", nullptr, {0, 0, 0});
  Of(idle)->DeleteEffect();
  // Handles turn false once their object is destroyed, so they can be tested after the clearing,
  // when a raw pointer could be dangling.
  engine::Handle<engine::GameObject> hi(idle), hl(live);
  mgr->ClearEffects();
  rt().Step(0);
  EXPECT_FALSE(hi);
  EXPECT_TRUE(hl);
  // The live instance drops out of the count too, although its object still exists.
  EXPECT_EQ(mgr->ActiveCount(), 0u);
  EXPECT_EQ(mgr->PoolSize("Spark"), 0u);
  EXPECT_TRUE(mgr->HasTemplate("Spark"));
  // The live instance is no longer known to the manager, so a new one has to be made from the
  // template that was kept.
  EXPECT_NE(mgr->ActiveEffect("Spark", nullptr, {0, 0, 0}), live);
  // One that was live through the clearing is let go when released, not pooled untracked.
  Of(live)->DeleteEffect();
  rt().Step(0);
  EXPECT_FALSE(hl);
  EXPECT_EQ(mgr->PoolSize("Spark"), 0u);
}

// Keys "<pack>_<asset>" name packs "effects/<pack>" (set apart from the one "effects" pack).
class AddEffectsTest : public PresentationTest {};

TEST_F(AddEffectsTest, KeysAreLoadedFromTheirOwnPacks) {
  WritePack("effects/extra", {Effect("Boom", {{"LifeTime", 1}})});
  UsePackFolder();
  EffectManager* mgr = EffectManager::Instance();
  auto* host = engine::GameObject::Create("Host")->AddComponent<PresentationProbe>();
  // "extra_Boom" splits at the underscore into pack "effects/extra" and asset "Boom". No frame
  // passes before the checks, so the keys must be dealt with by the time StartCoroutine returns.
  // The bad key in the middle must not stop the one after it from being tried.
  host->StartCoroutine(mgr->AddEffects({"extra_Boom", "NoSeparator", "extra_Nope"}));
  EXPECT_TRUE(mgr->HasTemplate("extra_Boom"));
  EXPECT_FALSE(mgr->HasTemplate("extra_Nope"));
  EXPECT_TRUE(engine::Debug::Contains("------------- AddEffect  key = extra_Nope"));
  EXPECT_TRUE(engine::Debug::Contains("key without \"_\" = NoSeparator"));
  EXPECT_NE(mgr->ActiveEffect("extra_Boom", nullptr, {0, 0, 0}), nullptr);
}

// An actor's effect table: the variant by material, the reference by the entry's flags.
class EffectEventTest : public EffectsTest {
 protected:
  EffectEvent* Table() {
    // Entry 0 follows the muzzle, entry 1 has no attach point but has variants by material, and
    // entry 2 is placed at the muzzle through IsAttach. The material is written once by name and
    // once by number, so both spellings are read.
    json tree = {{"name", "Gunner"},
                 {"components",
                  {{{"type", "PresentationProbe"}},
                   {{"type", "EffectEvent"},
                    {"fields",
                     {{"EffectName", "Attack"},
                      {"effectInfos",
                       {{{"EffectKey", "Forever"}, {"Attach", {{"ref", "Muzzle"}}}, {"IsFollow", true}},
                        {{"EffectKey", "Spark"},
                         {"MaterialEffests", {{{"Material", "iron"}, {"EffectKey", "SparkIron"}}, {{"Material", 1}, {"EffectKey", "Nope"}}}}},
                        {{"EffectKey", "Spark"}, {"Attach", {{"ref", "Muzzle"}}}, {"IsAttach", true}}}}}}}}},
                 {"children", {{{"name", "Muzzle"}, {"position", {0, 0.5, 0.5}}}}}};
    engine::GameObject* o = Spawn(tree);
    // Moved away from the origin after spawning, so a position taken from the template and not
    // from this copy would show up as wrong.
    o->transform().localPosition = {10, 0, 0};
    return o->GetComponent<EffectEvent>();
  }
};

TEST_F(EffectEventTest, EntriesPickReferenceModeAndMaterialVariant) {
  EffectEvent* table = Table();
  auto* owner = table->gameObject()->GetComponent<PresentationProbe>();
  ASSERT_EQ(table->EffectInfos().size(), 3u);
  // The attach point is a part of this copy, not of the template.
  EXPECT_EQ(table->GetEffectInfo(0)->Attach, table->transform().Find("Muzzle"));

  // An entry that follows its attach point needs no target, so null is allowed here.
  engine::GameObject* flash = table->EffectEnable(0, owner, nullptr);
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->transform().position(), (engine::Vector3{10, 1.5f, 0.5f}));  // offset + muzzle
  EXPECT_EQ(Of(flash)->FollowTarget(), table->transform().Find("Muzzle"));
  EXPECT_EQ(Of(flash)->Owner(), owner);

  PresentationProbe* tank = Target(ActorMatrial::iron);
  PresentationProbe* man = Target(ActorMatrial::skin);
  EXPECT_EQ(Of(table->EffectEnable(1, owner, tank))->Key(), "SparkIron");  // the first match
  engine::GameObject* onMan = table->EffectEnable(1, owner, man);
  // No variant is listed for skin, so the entry's own key is used.
  EXPECT_EQ(Of(onMan)->Key(), "Spark");
  // With no attach point the effect goes to the target: (2, 0, 3) plus the offset (0, 1, 0).
  EXPECT_EQ(onMan->transform().position(), (engine::Vector3{2, 1, 3}));
  // IsAttach wins over the target that is passed in: the effect appears at the owner's muzzle, not
  // at the man.
  EXPECT_EQ(table->EffectEnable(2, owner, man)->transform().position(), (engine::Vector3{10, 1.5f, 0.5f}));

  // With three entries the valid indexes are 0 to 2. One past the end and a negative one both give
  // null, and EffectEnable passes that on.
  EXPECT_EQ(table->GetEffectInfo(3), nullptr);
  EXPECT_EQ(table->GetEffectInfo(-1), nullptr);
  EXPECT_EQ(table->EffectEnable(3, owner, man), nullptr);
  table->EffectFire(5, owner, man);  // nothing to fire
}

}  // namespace
