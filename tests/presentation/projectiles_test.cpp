/*
 * Flies shots, lasers and an emitter's bullets from a small "effects" pack written by the fixture,
 * and checks where they land and what the firer or target records. Effects come from EffectManager
 * and are then given a target with Fire; frames step the engine first and the manager second. A
 * probe actor as firer notes the attacks made through it, which separates hits on a target from
 * the plain attack on an area. Floating numbers are tested with a fixture of their own, without
 * that pack.
 */
#include <string>
#include <vector>

#include "engine/LineRenderer.h"
#include "engine/Rigidbody.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "actors/GamePawn.h"
#include "presentation/EffectManager.h"
#include "actors/GameEmitter.h"
#include "actors/GameLaser.h"
#include "actors/GameProjectile.h"
#include "presentation/NumberParticle.h"
#include "presentation/PresentationFixture.h"

namespace {

using nlohmann::json;

// Builds the JSON of one projectile template. Its child "Trail" starts inactive and is named in
// deleteAfters, so a test can watch it being switched on by Fire and off at the impact.
json Shot(const std::string& name, json fields) {
  fields["deleteAfters"] = {{{"ref", "Trail"}}};
  return {{"name", name},
          {"components", {{{"type", "GameProjectile"}, {"fields", fields}}}},
          {"children", {{{"name", "Trail"}, {"active", false}}}}};
}

class ProjectilesTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    // The shots differ in what follows the impact: Bullet is released at once, Slug stays until
    // its 5 s are over, and Shell is slow and lacks isTargetAttack, so its firer gets the plain
    // attack. The pack has to be written before UsePackFolder makes it available.
    WritePack("effects",
              {Shot("Bullet", {{"speed", 20}, {"collisionKey", "Spark"}, {"isTargetAttack", true}, {"isDeleteAfterConflict", true}}),
               Shot("Shell", {{"speed", 1}, {"LifeTime", 30}}),
               Shot("Slug", {{"speed", 20}, {"collisionKey", "Spark"}, {"isTargetAttack", true}, {"LifeTime", 5}}),
               {{"name", "Spark"}, {"components", {{{"type", "GameEffect"}, {"fields", {{"LifeTime", 0.5}}}}}}},
               {{"name", "Glow"}, {"components", {{{"type", "GameEffect"}}}}},
               {{"name", "Beam"},
                {"components",
                 {{{"type", "GameLaser"},
                   {"fields", {{"LineRenderers", {{{"ref", "Line"}, {"component", "LineRenderer"}}}}, {"CollisionKey", "Glow"}}}}}},
                {"children", {{{"name", "Line"}, {"components", {{{"type", "LineRenderer"}}}}}}}}});
    UsePackFolder();
    mgr = EffectManager::Instance();
    firer = Actor("Firer", {0, 0, 0});
  }

  // hitOffsetY lifts the point that shots aim at above the actor's origin: an actor at (10,0,0)
  // with 0.5 is hit at (10,0.5,0).
  PresentationProbe* Actor(const std::string& name, engine::Vector3 at, float hitOffsetY = 0.5f) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().localPosition = at;
    auto* a = o->AddComponent<PresentationProbe>();
    a->hitOffsetY = hitOffsetY;
    return a;
  }
  // Gives null when the manager has no effect to hand out. The shot is active but has no target
  // until Fire is called.
  GameProjectile* Launch(const std::string& key, GameActor* owner, engine::Vector3 from) {
    engine::GameObject* o = mgr->ActiveEffect(key, owner, from);
    return o ? o->GetComponent<GameProjectile>() : nullptr;
  }
  void Frame(float dt) {
    rt().Step(dt);
    mgr->UpdateEffects();
  }

  EffectManager* mgr = nullptr;
  PresentationProbe* firer = nullptr;
};

TEST_F(ProjectilesTest, ShotThatWouldPassItsTargetLandsExactlyOnTheImpactPoint) {
  PresentationProbe* zombie = Actor("Zombie", {10, 0, 0});
  GameProjectile* slug = Launch("Slug", firer, {0, 0.5f, 0});
  ASSERT_NE(slug, nullptr);
  slug->Fire(zombie);
  engine::GameObject* trail = slug->transform().Find("Trail")->gameObject();
  EXPECT_TRUE(trail->activeSelf());
  // The nose points at the target's origin, half a unit below the launch height, although the
  // flight ends at the raised hit point.
  EXPECT_EQ(slug->transform().rotation(), engine::Quaternion::LookRotation({10, -0.5f, 0}));

  // Speed 20 for half a second.
  Frame(0.5f);  // 10 units to go, 10 units of flight
  EXPECT_TRUE(slug->IsCollision());
  EXPECT_EQ(slug->transform().position(), (engine::Vector3{10, 0.5f, 0}));
  EXPECT_EQ(firer->attacked, std::vector<GameActor*>{zombie});
  EXPECT_FALSE(trail->activeSelf());
  EXPECT_TRUE(slug->gameObject()->activeSelf());  // stays where it landed until its lifetime ends
  // The two are the slug and its Spark.
  EXPECT_EQ(mgr->ActiveCount(), 2u);              // and its impact shows there
  // The slug is still active in this frame, so the unchanged attack count shows that a landed shot
  // does not hit again.
  Frame(0.1f);
  EXPECT_EQ(firer->attacked.size(), 1u);
  EXPECT_EQ(slug->transform().position(), (engine::Vector3{10, 0.5f, 0}));

  // One that is released on arrival goes back to its pool at once.
  GameProjectile* bullet = Launch("Bullet", firer, {0, 0.5f, 0});
  bullet->Fire(zombie);
  Frame(0.5f);
  EXPECT_FALSE(bullet->gameObject()->activeSelf());
  EXPECT_EQ(mgr->PoolSize("Bullet"), 1u);
  EXPECT_EQ(firer->attacked.size(), 2u);
}

TEST_F(ProjectilesTest, SlowShotFollowsItsMovingTargetFrameByFrame) {
  // With no hit offset the target is level with the shell, which keeps the flight in the ground
  // plane.
  PresentationProbe* zombie = Actor("Zombie", {0, 0, 5}, 0);
  GameProjectile* shell = Launch("Shell", firer, {0, 0, 0});
  shell->Fire(zombie);
  Frame(0.1f);
  engine::Vector3 p = shell->transform().position();
  EXPECT_NEAR(p.z, 0.1f, 1e-5f);
  EXPECT_NEAR(p.x, 0, 1e-6f);
  // Puts the target at the shell's own z, so a course taken anew runs along x only. A course fixed
  // at launch would have carried the shell on to z = 0.2.
  zombie->transform().localPosition = {5, 0, 0.1f};
  Frame(0.1f);
  p = shell->transform().position();
  EXPECT_NEAR(p.x, 0.1f, 1e-4f);  // now straight along x
  EXPECT_NEAR(p.z, 0.1f, 1e-4f);
  EXPECT_FALSE(shell->IsCollision());
}

TEST_F(ProjectilesTest, ShotAtAPointCallsThePlainAttackAndWithoutFirerLandsSilently) {
  GameProjectile* shell = Launch("Shell", firer, {0, 0, 0});
  // The point is 0.05 units away and one frame covers 0.1, so the shell arrives in the first
  // frame.
  shell->Fire(engine::Vector3{0, 0, 0.05f});
  Frame(0.1f);
  EXPECT_TRUE(shell->IsCollision());
  EXPECT_EQ(firer->calls, std::vector<std::string>{"attack"});
  EXPECT_TRUE(shell->gameObject()->activeSelf());  // kept until its lifetime ends

  GameProjectile* stray = Launch("Bullet", nullptr, {0, 0, 0});
  size_t before = mgr->ActiveCount();
  stray->Fire(engine::Vector3{0, 0, 0.5f});
  Frame(0.1f);
  EXPECT_TRUE(stray->IsCollision());
  EXPECT_EQ(mgr->ActiveCount(), before);  // no impact effect
  EXPECT_EQ(firer->calls.size(), 1u);
}

TEST_F(ProjectilesTest, ShotWhoseTargetIsGoneEndsWhereTheTargetWasWithoutAHit) {
  PresentationProbe* zombie = Actor("Zombie", {3, 0, 0});
  GameProjectile* shot = Launch("Slug", firer, {0, 0.5f, 0});
  shot->Fire(zombie);
  // The target is destroyed before the shot has flown a single frame, so the end point can only be
  // the hit point taken in Fire: (3, 0.5, 0).
  rt().DestroyImmediate(zombie->gameObject());
  Frame(0.5f);
  EXPECT_TRUE(shot->IsCollision());
  EXPECT_EQ(shot->transform().position(), (engine::Vector3{3, 0.5f, 0}));
  EXPECT_TRUE(firer->attacked.empty());
  // Launched at nothing, it lands at once where it is.
  GameProjectile* blank = Launch("Slug", firer, {1, 0, 1});
  // Without a target there is no distance to cover: the shot counts as landed in the next frame,
  // at its launch position and with no attack.
  blank->Fire(static_cast<GameActor*>(nullptr));
  Frame(0.1f);
  EXPECT_TRUE(blank->IsCollision());
  EXPECT_EQ(blank->transform().position(), (engine::Vector3{1, 0, 1}));
  EXPECT_TRUE(firer->attacked.empty());
}

TEST_F(ProjectilesTest, LaserHitsTenTimesASecondCatchingUpOnLongFrames) {
  PresentationProbe* zombie = Actor("Zombie", {4, 0, 0}, 0.3f);
  zombie->CurrHP(1000);
  engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
  muzzle->transform().localPosition = {0, 1, 0};
  auto* laser = mgr->ActiveEffect("Beam", firer, &muzzle->transform(), EffectManager::FollowingType::StartPosition)
                    ->GetComponent<GameLaser>();
  // Fire itself lays the beam and creates the impact effect; both are checked before a frame has
  // run. Point 0 of the line is the target's hit point, point 1 the muzzle.
  laser->Fire(&muzzle->transform(), zombie);
  ASSERT_NE(laser->CollisionEffect(), nullptr);
  engine::LineRenderer* line = laser->LineRenderers[0];
  EXPECT_EQ(line->GetPosition(0), (engine::Vector3{4, 0.3f, 0}));
  EXPECT_EQ(line->GetPosition(1), (engine::Vector3{0, 1, 0}));

  // Hits are 0.1 s apart, so 0.35 s holds three of them at 100 points each, and the timer keeps
  // the 0.05 s left over for the next frame.
  Frame(0.35f);
  EXPECT_EQ(zombie->CurrHP(), 700);
  EXPECT_NEAR(laser->AttackTimer(), 0.05f, 1e-5f);
  zombie->transform().localPosition = {5, 0, 1};
  // Ten more hits would be due in this second, but seven use up the remaining 700 points, and the
  // total stays at 0 rather than going below.
  Frame(1.0f);  // no lifetime of its own, and the beams move with the target
  EXPECT_TRUE(laser->gameObject()->activeSelf());
  EXPECT_EQ(zombie->CurrHP(), 0);  // hits stop counting once it is dead
  EXPECT_EQ(line->GetPosition(0), (engine::Vector3{5, 0.3f, 1}));
  EXPECT_EQ(laser->CollisionEffect()->transform().position(), (engine::Vector3{5, 0.3f, 1}));

  // Kept because DeleteEffect clears the laser's own pointer. The impact object is switched off
  // rather than destroyed, so it can still be asked.
  GameEffect* hit = laser->CollisionEffect();
  laser->DeleteEffect();
  EXPECT_FALSE(hit->gameObject()->activeSelf());
  EXPECT_FALSE(laser->gameObject()->activeSelf());
  EXPECT_EQ(laser->CollisionEffect(), nullptr);
}

class NumberParticleTest : public PresentationTest {
 protected:
  NumberParticle* Number() {
    engine::GameObject::Create("MainCamera")->transform().localPosition = {0, 10, -10};
    // Gravity is off, so the upward speed given at the start is not pulled back down; the text
    // sits in a child with a TextMesh.
    return Spawn({{"name", "Number"},
                  {"components", {{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}}}}, {{"type", "NumberParticle"}}}},
                  {"children", {{{"name", "NumberLabel"}, {"components", {{{"type", "TextMesh"}}}}}}}})
        ->GetComponent<NumberParticle>();
  }
};

TEST_F(NumberParticleTest, TextAndColourFollowSignAndType) {
  struct Case {
    int number, type;
    std::string text;
    engine::Color color;
  };
  // The type changes the colour of gains and losses, not the text. Zero gets no sign and, with
  // type 0, shares the red of a loss.
  const Case cases[] = {{25, 0, "+25", {0, 1, 0, 1}},
                        {25, 1, "+25", {0, 0, 1, 1}},
                        {-7, 1, "-7", {0.9f, 0, 0.9f, 1}},
                        {0, 0, "0", {1, 0, 0, 1}},
                        {-3, 0, "-3", {1, 0, 0, 1}}};
  for (const Case& c : cases) {
    NumberParticle* n = Number();
    n->InitNumber(c.number, c.type);
    ASSERT_NE(n->Label(), nullptr);
    EXPECT_EQ(n->Label()->text, c.text);
    EXPECT_EQ(n->Label()->color, c.color) << c.text;
  }
  NumberParticle* miss = Number();
  miss->InitMiss();
  EXPECT_EQ(miss->Label()->text, "Miss");
  EXPECT_EQ(miss->Label()->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(NumberParticleTest, FloatsOffFadesAndGoesAway) {
  NumberParticle* n = Number();
  n->InitNumber(12, 0);
  engine::Vector3 v = n->gameObject()->GetComponent<engine::Rigidbody>()->velocity;
  // The start velocity is checked by range, not by exact value: up to 1 upward and at most 0.5 to
  // either side.
  EXPECT_GE(v.y, 0.0f);
  EXPECT_LE(v.y, 1.0f);
  EXPECT_LE(std::fabs(v.x), 0.5f);
  engine::Handle<engine::GameObject> alive(n->gameObject());
  Frames(10, 0.1f);
  ASSERT_TRUE(alive);
  EXPECT_LT(n->Alpha, 1.0f);
  EXPECT_EQ(n->Label()->color.a, n->Alpha);
  EXPECT_GE(n->transform().position().y, 0.0f);
  // Sixty seconds is just an upper limit for the fade. After it only the handle may be asked,
  // since n points to an object that is gone.
  Frames(600, 0.1f);
  EXPECT_FALSE(alive);
}

TEST_F(ProjectilesTest, EmitterFiresOnceOrKeepsFiringUntilItsTargetFalls) {
  WritePack("effects", {Shot("Bullet", {{"speed", 20}, {"isTargetAttack", true}, {"isDeleteAfterConflict", true}})});
  // Reset comes between writing and reopening, so the manager gets this Bullet and not the one
  // from the pack that SetUp loaded.
  engine::AssetPacks::Reset();
  UsePackFolder();
  json tree = {{"name", "Turret"},
               {"components",
                {{{"type", "PresentationProbe"}},
                 {{"type", "GameEmitter"}, {"fields", {{"projectileKey", "Bullet"}, {"rateOfFire", 600}, {"muzzle", {{"ref", "Muzzle"}}}}}}}},
               {"children", {{{"name", "Muzzle"}}}}};
  auto* emitter = Spawn(tree)->GetComponent<GameEmitter>();
  auto* self = emitter->gameObject()->GetComponent<PresentationProbe>();
  engine::GameObject* z = engine::GameObject::Create("Zombie");
  z->transform().localPosition = {0, 0, 1};
  auto* zombie = z->AddComponent<GamePawn>();
  zombie->CurrHP(100);
  // Frames last 0.1 s, which is also the gap between shots at 600 a minute.
  auto frames = [this](int n) {
    for (int i = 0; i < n; ++i) Frame(0.1f);
  };

  emitter->Fire(zombie, false);
  // Five shot intervals pass, yet a call without repeat fires one shot; they also give that shot
  // time to reach its target.
  frames(5);
  EXPECT_EQ(emitter->ShotCount(), 1);
  EXPECT_EQ(self->attacked, std::vector<GameActor*>{zombie});
  EXPECT_FALSE(emitter->IsFiring());

  emitter->Fire(zombie, true);  // ten a second
  frames(10);
  int fired = emitter->ShotCount();
  EXPECT_GE(fired, 10);
  emitter->Stop();
  // Another second without a new shot shows that Stop ends the firing for good, not just for one
  // interval.
  frames(10);
  EXPECT_EQ(emitter->ShotCount(), fired);

  emitter->Fire(zombie, true);
  frames(3);
  zombie->CurrHP(0);
  // The emitter gets a few frames to notice the death before the count is taken; from then on it
  // must stay the same.
  frames(3);
  int atDeath = emitter->ShotCount();
  frames(10);
  EXPECT_EQ(emitter->ShotCount(), atDeath);
  EXPECT_FALSE(emitter->IsFiring());
}

}  // namespace

namespace {

TEST_F(ProjectilesTest, ShotsAndLasersSpareATargetThatWentBackToThePool) {
  PresentationProbe* zombie = Actor("Zombie", {3, 0, 0});
  zombie->CurrHP(1000);
  GameProjectile* shot = Launch("Slug", firer, {0, 0.5f, 0});
  shot->Fire(zombie);
  engine::GameObject* muzzle = engine::GameObject::Create("Muzzle");
  auto* laser = mgr->ActiveEffect("Beam", firer, &muzzle->transform(), EffectManager::FollowingType::StartPosition)
                    ->GetComponent<GameLaser>();
  laser->Fire(&muzzle->transform(), zombie);
  // It died and waits in the pool (its hit points full again) while both are under way.
  zombie->gameObject()->SetActive(false);
  // Long enough to matter for both: the slug could fly 10 units with 3 to go, and the laser would
  // be due five hits, or 500 points.
  Frame(0.5f);
  EXPECT_TRUE(shot->IsCollision());
  EXPECT_TRUE(firer->attacked.empty());
  EXPECT_EQ(zombie->CurrHP(), 1000);
}

}  // namespace
