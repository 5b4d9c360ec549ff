/*
 * Drives scene objects through creation, activation, destruction, copying and scene clearing, and
 * checks the hooks they receive in between. Probes append their tag and hook name to one shared
 * log, which the tests compare with an exact sequence, so both the order and the absence of calls
 * are tested. Probes are made through the component registry, where the fixture first registers
 * their fields by name. The last test leaves the log aside and checks the arithmetic of nested
 * transforms.
 */
#include <string>
#include <vector>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

// Shared by all probes, so it shows the order across objects. Tests clear it between steps to
// compare the calls of one step alone.
std::vector<std::string> events;

class Probe : public engine::ComponentT<Probe> {
 public:
  std::string tag = "p";
  // One reference of each kind, to an object, a transform and a component, so the copying test can
  // check that all three are remapped.
  engine::GameObject* target = nullptr;
  engine::Transform* targetTransform = nullptr;
  Probe* partner = nullptr;
  int updates = 0;

  Probe() { wantsUpdate = true; }

 protected:
  void Awake() override { events.push_back(tag + ":awake"); }
  void OnEnable() override { events.push_back(tag + ":enable"); }
  void OnDisable() override { events.push_back(tag + ":disable"); }
  void OnDestroy() override { events.push_back(tag + ":destroy"); }
  // Counts instead of logging, so running frames adds nothing to the hook sequences.
  void Update() override { ++updates; }
};

class LifecycleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    events.clear();
    engine::ComponentRegistry::Instance()
        .Register<Probe>("Probe")
        .Field("tag", &Probe::tag)
        .Field("target", &Probe::target)
        .Field("targetTransform", &Probe::targetTransform)
        .Field("partner", &Probe::partner);
  }
  // The tag is set before AddComponent because Awake and OnEnable may run inside that call and log
  // it. Ownership moves to the object; the returned pointer only borrows, and dies with it.
  static Probe* AddProbe(engine::GameObject* o, const std::string& tag) {
    auto c = engine::ComponentRegistry::Instance().Create("Probe");
    auto* p = static_cast<Probe*>(c.get());
    p->tag = tag;
    o->AddComponent(std::move(c));
    return p;
  }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndDeactivationReachesChildren) {
  auto* root = engine::GameObject::Create("Root");
  AddProbe(root, "a");
  auto* child = engine::GameObject::Create("Child", root);
  AddProbe(child, "b");
  EXPECT_EQ(events, (std::vector<std::string>{"a:awake", "a:enable", "b:awake", "b:enable"}));

  events.clear();
  // Only the root's own flag changes: the child keeps activeSelf, yet counts as inactive and gets
  // its disable hook after the root's.
  root->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(events, (std::vector<std::string>{"a:disable", "b:disable"}));

  events.clear();
  root->SetActive(true);  // awake runs only once
  EXPECT_EQ(events, (std::vector<std::string>{"a:enable", "b:enable"}));

  events.clear();
  // Switches off the component, not its object, so over two frames the root's probe counts 2 and
  // this one 0.
  child->GetComponent<Probe>()->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(root->GetComponent<Probe>()->updates, 2);
  EXPECT_EQ(child->GetComponent<Probe>()->updates, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"b:disable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  auto* o = engine::GameObject::Create("Doomed");
  AddProbe(o, "d");
  // The handle turns false once the object is gone, which the raw pointer could not tell.
  engine::Handle<engine::GameObject> handle(o);
  events.clear();
  rt().Destroy(o);
  EXPECT_TRUE(handle);  // still there until the frame ends
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(events, (std::vector<std::string>{"d:disable", "d:destroy"}));
  EXPECT_TRUE(rt().Roots().empty());
}

TEST_F(LifecycleTest, AnObjectQueuedForDestroyThatGoesAtOnceIsSkippedAtTheFrameEnd) {
  // A corpse waiting for the end of the frame when the scene is left in that same frame.
  auto* parent = engine::GameObject::Create("Scene");
  // As a child of the scene root it goes with its parent in ClearSceneForLoad, while its own
  // request to be destroyed is still waiting.
  auto* corpse = engine::GameObject::Create("Corpse", parent);
  auto* alone = engine::GameObject::Create("Alone");
  AddProbe(corpse, "c");
  rt().Destroy(corpse);
  rt().Destroy(alone);
  rt().DestroyImmediate(alone);
  rt().ClearSceneForLoad();
  // Cleared after both objects are gone, so a second round of hooks at the frame end would show
  // up.
  events.clear();
  Frames(1);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(rt().Roots().empty());
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
  auto tmpl = engine::GameObject::CreateTemplate("Turret");
  auto* muzzle = tmpl->AdoptChild(engine::GameObject::CreateTemplate("Muzzle"));
  auto* outside = engine::GameObject::Create("Outside");
  Probe* a = AddProbe(tmpl.get(), "t");
  Probe* b = AddProbe(muzzle, "m");
  a->target = muzzle;
  a->targetTransform = &muzzle->transform();
  a->partner = b;
  b->target = outside;  // points outside the template: kept
  EXPECT_EQ(events.size(), 0u);  // templates get no hooks

  auto* copy = rt().Instantiate(*tmpl);
  EXPECT_EQ(copy->name, "Turret(Clone)");
  // The lower-case name finds "Muzzle": the lookup ignores letter case.
  auto* copyMuzzle = copy->transform().Find("muzzle")->gameObject();
  ASSERT_NE(copyMuzzle, nullptr);
  EXPECT_EQ(copyMuzzle->name, "Muzzle");
  auto* ca = copy->GetComponent<Probe>();
  auto* cb = copyMuzzle->GetComponent<Probe>();
  EXPECT_EQ(ca->target, copyMuzzle);
  EXPECT_EQ(ca->targetTransform, &copyMuzzle->transform());
  EXPECT_EQ(ca->partner, cb);
  EXPECT_EQ(cb->target, outside);
  EXPECT_EQ(a->target, muzzle);  // the template is untouched
  // Hooks run within Instantiate, with no frame stepped, and the parent gets both of its hooks
  // before the child gets any.
  EXPECT_EQ(events, (std::vector<std::string>{"t:awake", "t:enable", "m:awake", "m:enable"}));
}

TEST_F(LifecycleTest, OnlyMarkedObjectsSurviveASceneLoad) {
  auto* keep = engine::GameObject::Create("Keep");
  auto* keepChild = engine::GameObject::Create("KeepChild", keep);
  auto* lose = engine::GameObject::Create("Lose");
  rt().DontDestroyOnLoad(keepChild);  // marks its root
  engine::Handle<engine::GameObject> hk(keep), hl(lose);
  rt().ClearSceneForLoad();
  EXPECT_TRUE(hk);
  EXPECT_FALSE(hl);
  ASSERT_EQ(rt().Roots().size(), 1u);
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
  auto* parent = engine::GameObject::Create("P");
  auto* child = engine::GameObject::Create("C", parent);
  parent->transform().localPosition = {1, 0, 0};
  parent->transform().localRotation = engine::Quaternion::Euler(0, 90, 0);
  parent->transform().localScale = {2, 2, 2};
  child->transform().localPosition = {0, 0, 1};
  // Scale, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), the quarter turn about
  // y takes it to (2, 0, 0), and the parent's position makes it (3, 0, 0).
  engine::Vector3 p = child->transform().position();
  EXPECT_NEAR(p.x, 3, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  // The same steps undone: less the parent's position this is (0, 0, -4), turned back (4, 0, 0),
  // and halved (2, 0, 0).
  child->transform().SetPosition({1, 0, -4});
  EXPECT_NEAR(child->transform().localPosition.z, 0, 1e-5);
  EXPECT_NEAR(child->transform().localPosition.x, 2, 1e-5);
  child->SetParent(nullptr);
  EXPECT_EQ(rt().Roots().size(), 2u);
  EXPECT_EQ(parent->transform().childCount(), 0);
}
