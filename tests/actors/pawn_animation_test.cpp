// Pawns and zombies driven by their sprite animations, as templates build them: the attack
// animation's events deal the damage, show the effects and end the action.
#include <memory>
#include <string>
#include <vector>

#include "PawnWorld.h"
#include "engine/AssetPacks.h"
#include "engine/Runtime.h"
#include "engine/pack/PackFile.h"
#include "engine/pack/TreeBuilder.h"
#include "presentation/EffectManager.h"
#include "presentation/SAnimation.h"
#include "presentation/SAnimationController.h"
#include "presentation/SpriteManager.h"
#include "support/TempDir.h"

namespace {

using States = GamePawn::States;
using nlohmann::json;

json Anim(const std::string& name, const std::string& set, bool loop, float speed, json events = json::array(),
          const std::string& next = "") {
  json f = {{"animName", name}, {"animSetName", set}, {"isLoop", loop}, {"level", 1}, {"speed", speed}};
  if (!next.empty()) f["nextAnimName"] = next;
  f["animEvents"] = std::move(events);
  return {{"type", "SAnimation"}, {"fields", f}};
}

// An actor tree as the packs write it: the actor and its renderer on the root, the animations
// on "Anim", the effect table of each action on a child of its own.
json ActorTree(const std::string& type, json fields, json attackEvents, const std::vector<std::string>& actions) {
  fields["sAnimator"] = {{"ref", "Anim"}, {"component", "SAnimationController"}};
  fields["sRenderer"] = {{"ref", ""}, {"component", "SpriteRenderer"}};
  json anims = json::array({json{{"type", "SAnimationController"}, {"fields", {{"degreeStep", 45}}}},
                            Anim("Idle", "Test_Idle", true, 8), Anim("Run", "Test_Idle", true, 8),
                            Anim("Death", "Test_Idle", false, 8)});
  json children = json::array({json{{"name", "Anim"}, {"components", anims}}});
  for (const std::string& action : actions) {
    anims.push_back(Anim(action, "Test_Attack", false, 8, attackEvents, "Idle"));
    json infos = json::array({json{{"EffectKey", "Test_Flash"}},
                              json{{"EffectKey", "Test_Hit"}, {"MaterialEffests", {{{"Material", "iron"}, {"EffectKey", "Test_Spark"}}}}}});
    children.push_back({{"name", action},
                        {"components", {{{"type", "EffectEvent"}, {"fields", {{"EffectName", action}, {"effectInfos", infos}}}}}}});
  }
  children[0]["components"] = anims;
  return {{"name", type},
          {"components", {{{"type", type}, {"fields", fields}}, {{"type", "SpriteRenderer"}, {"fields", json::object()}}}},
          {"children", children}};
}

// 16 frames at 8 frames a second: flash at frame 2, hit effect and damage at 5, end at 15.
const json kShot = json::array({json{{"Frame", 2}, {"Index", 0}, {"Event", "EffectEnable"}},
                                json{{"Frame", 5}, {"Index", 1}, {"Event", "EffectTargetEnable"}},
                                json{{"Frame", 5}, {"Event", "Attack"}},
                                json{{"Frame", 15}, {"Event", "AnimEnd"}}});

class AnimatedPawnTest : public PawnWorld {
 protected:
  void SetUp() override {
    PawnWorld::SetUp();
    // Effects come from an "effects" pack of plain effect templates.
    std::vector<engine::pack::Entry> entries;
    for (const char* key : {"Test_Flash", "Test_Hit", "Test_Spark"}) {
      json tree = {{"name", key}, {"components", {{{"type", "GameEffect"}, {"fields", {{"LifeTime", 0.3}}}}}}};
      entries.push_back({key, engine::pack::EntryKind::Template, json::to_cbor(tree)});
    }
    std::string error;
    ASSERT_TRUE(engine::pack::PackFile::Write(dir / "effects", entries, error)) << error;
    engine::AssetPacks::Reset();
    engine::AssetPacks::SetFolder(dir.path().string());
    engine::AssetPacks::Initialize();
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow("effects"));
    // Eight headings of 16 frames each.
    sprite.name = "frame";
    auto set = std::make_shared<SpriteManager::AnimSet>(8, SpriteManager::DirectionList(16, &sprite));
    SpriteManager::Instance()->AddSprites("Test_Attack", set);
    SpriteManager::Instance()->AddSprites("Test_Idle", set);
  }
  void TearDown() override {
    engine::AssetPacks::Reset();
    PawnWorld::TearDown();
  }

  template <typename T>
  T* Build(const json& tree, engine::Vector3 position) {
    std::vector<std::string> errors;
    templates.push_back(engine::pack::TreeBuilder::Build(tree, errors));
    EXPECT_TRUE(errors.empty()) << errors.front();
    engine::GameObject* object = rt().Instantiate(*templates.back());
    object->transform().SetPosition(position);
    T* actor = object->GetComponent<T>();
    actor->Init(1, 0);
    return actor;
  }
  GamePawn* Shooter(engine::Vector3 position, json events = kShot) {
    return Build<GamePawn>(ActorTree("GamePawn", {{"hp", 300}, {"attackPower", 25}, {"shootingDelay", 0.5}, {"AimDelay", 0.25}},
                                     std::move(events), {"Attack"}),
                           position);
  }
  Zombie* Biter(engine::Vector3 position, json fields = json::object()) {
    json base = {{"actorType", 1}, {"hp", 100}, {"speed", 0}, {"attackPower", 40}, {"AimDelay", 0.2}};
    base.update(fields);
    return Build<Zombie>(ActorTree("Zombie", base, kShot, {"Attack", "AttackA"}), position);
  }
  // Runs frames until the pawn's state changes (at most a few seconds).
  static int FramesUntilNot(GamePawn* pawn, States state, float dt) {
    int n = 0;
    while (pawn->CurrState() == state && n < 200) Tick(pawn, dt), ++n;
    return n;
  }

  TempDir dir;
  engine::Sprite sprite;
  std::vector<std::unique_ptr<engine::GameObject>> templates;
};

TEST_F(AnimatedPawnTest, AttackCycleLastsTheAnimationPlusTheReload) {
  GamePawn* pawn = Shooter(At(50, 50));
  Zombie* zombie = Biter(At(50, 53), {{"destroyTime", 5}});
  const float dt = 0.125f;  // one animation frame per engine frame
  Tick(pawn, dt);           // search: aim
  ASSERT_EQ(pawn->CurrState(), States::Aim);
  EXPECT_FALSE(controller->IsBgmTime());
  Tick(pawn, dt);  // loaded: the attack starts
  ASSERT_EQ(pawn->CurrState(), States::Action);
  EXPECT_TRUE(controller->IsBgmTime());  // every attack keeps the battle music on
  EXPECT_EQ(pawn->SAnimator()->RotIndex(), 0);  // turned toward +z, where the zombie is

  size_t effectsBefore = EffectManager::Instance()->ActiveCount();
  EXPECT_EQ(FramesUntilNot(pawn, States::Action, dt), 15);  // frames 1 to 15
  EXPECT_EQ(zombie->CurrHP(), 300 - 25);
  EXPECT_EQ(pawn->CurrState(), States::Aim);
  EXPECT_EQ(EffectManager::Instance()->ActiveCount(), effectsBefore + 2);  // flash and hit

  // The reload of 0.5 s began in the frame the animation ended; then the same aim again.
  EXPECT_EQ(FramesUntilNot(pawn, States::Aim, dt), 3);
  EXPECT_EQ(pawn->CurrState(), States::Action);
  int frames = 0;
  while (zombie->CurrHP() > 0 && frames++ < 2000) Tick(pawn, dt);
  // A cycle is 18 frames (15 of animation, 3 more of reload); the twelfth shot lands 5
  // frames into the eleventh cycle from here.
  EXPECT_EQ(frames, 10 * 18 + 5);
  EXPECT_EQ(zombie->CurrState(), States::Death);
  // The killing shot's end finds the target dead: back to searching after AimDelay.
  FramesUntilNot(pawn, States::Action, dt);
  EXPECT_EQ(pawn->CurrState(), States::Idle);
  EXPECT_FLOAT_EQ(pawn->FindTime(), 0.25f - dt);
  EXPECT_FALSE(pawn->HasTargets());
}

TEST_F(AnimatedPawnTest, StoppedInTheMiddleOfAnActionFinishesItHarmlessly) {
  GamePawn* pawn = Shooter(At(50, 50));
  Zombie* zombie = Biter(At(51, 50));
  Tick(pawn, 0.125f);
  Tick(pawn, 0.125f);
  ASSERT_EQ(pawn->CurrState(), States::Action);
  pawn->Stop();
  FramesUntilNot(pawn, States::Action, 0.125f);
  EXPECT_EQ(zombie->CurrHP(), 300);
  EXPECT_EQ(pawn->CurrState(), States::Idle);
}

TEST_F(AnimatedPawnTest, AnimationWithoutItsEndEventDoesNotFreezeThePawn) {
  json noEnd = json::array({json{{"Frame", 5}, {"Event", "Attack"}}});
  GamePawn* pawn = Shooter(At(50, 50), noEnd);
  Zombie* zombie = Biter(At(51, 50));
  Tick(pawn, 0.125f);
  Tick(pawn, 0.125f);
  ASSERT_EQ(pawn->CurrState(), States::Action);
  FramesUntilNot(pawn, States::Action, 0.125f);
  EXPECT_EQ(zombie->CurrHP(), 300 - 25);
  EXPECT_EQ(pawn->CurrState(), States::Aim);
  EXPECT_TRUE(engine::Debug::Contains("ended without an AnimEnd event"));
  FramesUntilNot(pawn, States::Aim, 0.125f);
  EXPECT_EQ(pawn->CurrState(), States::Action);  // and it fights on
}

TEST_F(AnimatedPawnTest, ZombieBitesGroundWithAttackAndAirWithAttackA) {
  GameActor* wall = Block(At(50, 49));
  GameActor* drone = Block(At(60, 59), {{"isAir", true}});
  Zombie* biter = Biter(At(50, 50), {{"AimDelay", 0.5}});
  Zombie* jumper = Biter(At(60, 60), {{"isAirAttack", true}});
  Tick(biter, 0.125f);
  jumper->MyUpdate();
  ASSERT_EQ(biter->CurrState(), States::Action);
  ASSERT_EQ(jumper->CurrState(), States::Action);
  SAnimationController* a = biter->SAnimator();
  SAnimationController* b = jumper->SAnimator();
  ASSERT_TRUE(a->PlayAnim() && b->PlayAnim());
  EXPECT_EQ(a->PlayAnim()->AnimName(), "Attack");
  EXPECT_EQ(b->PlayAnim()->AnimName(), "AttackA");
  EXPECT_EQ(a->RotIndex(), 4);  // the wall lies toward -z

  // The bite lands at frame 5; the zombie waits AimDelay after the animation, no reload.
  int frames = 0;
  while (biter->CurrState() == States::Action && frames++ < 100) Tick(biter, 0.125f);
  EXPECT_EQ(wall->CurrHP(), 1000 - 40);
  EXPECT_EQ(biter->CurrState(), States::Idle);
  EXPECT_EQ(a->PlayAnim()->AnimName(), "Attack");  // the last frame stays until the next step
  Tick(biter, 0.125f);
  EXPECT_EQ(a->PlayAnim()->AnimName(), "Idle");
  Tick(biter, 0.125f);
  EXPECT_EQ(biter->CurrState(), States::Idle);
  Tick(biter, 0.125f);  // 0.5 s after the end: the next bite
  EXPECT_EQ(biter->CurrState(), States::Action);
  (void)drone;
}

TEST_F(AnimatedPawnTest, ZombieKilledMidBiteNeverLandsIt) {
  GameActor* wall = Block(At(50, 49));
  Zombie* biter = Biter(At(50, 50), {{"destroyTime", 5}});
  int kills = Kills();
  Tick(biter, 0.125f);
  ASSERT_EQ(biter->CurrState(), States::Action);
  biter->Hit(biter->CurrHP());
  EXPECT_EQ(Kills(), kills + 1);
  for (int i = 0; i < 30; ++i) Tick(biter, 0.125f);  // the corpse lies for 5 s
  EXPECT_EQ(wall->CurrHP(), 1000);
  EXPECT_EQ(biter->CurrState(), States::Death);
  EXPECT_EQ(biter->SAnimator()->PlayAnim(), nullptr);  // the death ended; nothing plays after it
}

}  // namespace
