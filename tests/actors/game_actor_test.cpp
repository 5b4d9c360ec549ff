#include <string>
#include <vector>

#include "actors/ActorManager.h"
#include "actors/GameBuff.h"
#include "game/ComponentTypes.h"
#include "engine/Animator.h"
#include "engine/pack/TreeBuilder.h"
#include "localization/LocalizeString.h"
#include "presentation/SAnimation.h"
#include "presentation/SAnimationController.h"
#include "rules/PlayerInfo.h"
#include "world/GridFixture.h"

namespace {

std::vector<std::string> buffLog;

class ProbeBuff : public engine::ComponentT<ProbeBuff, GameBuff> {
 public:
  std::string tag;
  void Enter(GameActor* actor) override {
    (void)actor;
    buffLog.push_back("enter:" + tag);
  }
  void Exit(GameActor* actor) override {
    (void)actor;
    buffLog.push_back("exit:" + tag);
  }
};

class GameActorTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    buffLog.clear();
  }
  ProbeBuff* Buff(const std::string& tag, int level, BuffType type = BuffType::Officer) {
    auto* b = engine::GameObject::Create("buff " + tag)->AddComponent<ProbeBuff>();
    b->tag = tag;
    b->BuffLevel = level;
    b->BuffType = type;
    return b;
  }
  bool Pooled(GameActor* a) { return !a->gameObject()->activeSelf() && ActorManager::Instance()->PooledCount(a->key) > 0; }
};

}  // namespace

TEST_F(GameActorTest, InitPutsThePooledActorOnTheGrid) {
  ProbeActor* a = Make("a", 45, 55, {.hp = 120});
  a->curHP = 3;
  a->IsReserveActor = true;
  a->Init(2, 40);
  EXPECT_EQ(a->Level(), 2);
  EXPECT_EQ(a->LevelExp(), 40);
  EXPECT_EQ(a->CurrHP(), 120);
  EXPECT_FALSE(a->IsReserveActor);
  EXPECT_EQ(std::pair(a->TileX, a->TileY), std::pair(45, 55));
  EXPECT_TRUE(Tile(45, 55).Find(a));
  // With compulsion: an occupied tile does not refuse it.
  ProbeActor* b = Make("b", 45, 55);
  b->Init(1, 0);
  EXPECT_EQ(Names(Tile(45, 55).actors.ToVector()), (std::vector<std::string>{"a", "b"}));

  a->Stop();
  EXPECT_TRUE(a->IsReserveActor);
  a->Play();
  EXPECT_FALSE(a->IsReserveActor);
  EXPECT_FALSE(a->IsUpgrade());
  EXPECT_TRUE(a->OnUpgrade());
  EXPECT_EQ(a->Level(), 3);
}

TEST_F(GameActorTest, HitsAndHealsOnlyTouchTheLiving) {
  struct Case {
    int startHP, damage, heal;
    int expectHP;
    bool dies;
  } cases[] = {
      {100, 0, 0, 100, false},   // a hit of 0 does nothing
      {100, 99, 0, 1, false},    // lives with 1
      {100, 100, 0, 100, true},  // dies; back in the pool with full hit points
      {100, 250, 0, 100, true},
      {100, -50, 0, 100, false},  // a negative hit is no heal
      {80, 0, 50, 100, false},    // heals up to the maximum only
      {80, 0, -30, 80, false},    // a negative heal is no hit
      {0, 0, 50, 0, false},       // the dead are not healed
      {0, 10, 0, 0, false},       // nor hit
      {100, 30, 2147483647, 100, false},
  };
  for (const Case& c : cases) {
    ProbeActor* a = Place("a", 20, 20, {.hp = 100});
    a->destroyTime = 0;
    a->curHP = c.startHP;
    a->Hit(c.damage);
    a->Heal(c.heal);
    EXPECT_EQ(a->CurrHP(), c.expectHP) << c.startHP << " " << c.damage << " " << c.heal;
    EXPECT_EQ(a->destroyed, c.dies ? 1 : 0) << c.damage;
    EXPECT_EQ(Tile(20, 20).Find(a), !c.dies) << c.damage;
    world->RemoveActor(a);
  }
  // Repair restores the maximum.
  ProbeActor* wall = Place("wall", 21, 21, {.hp = 500});
  wall->curHP = 7;
  wall->Repair();
  EXPECT_EQ(wall->CurrHP(), 500);
}

TEST_F(GameActorTest, TheDeadAndThePooledTakeNoRepairHitHealOrBuff) {
  // A body lying dead: a repair or a heal does not raise it, and it still goes to the pool.
  ProbeActor* body = Place("body", 30, 30, {.hp = 100});
  body->destroyTime = 5;
  body->Hit(100);
  body->Repair();
  body->Heal(50);
  EXPECT_EQ(body->CurrHP(), 0);
  Frames(160);
  EXPECT_TRUE(Pooled(body));

  // Waiting in the pool with full hit points: a stray hit, heal or buff changes nothing.
  ProbeActor* pooled = Place("pooled", 31, 31, {.hp = 100});
  pooled->destroyTime = 0;
  pooled->Hit(100);
  ASSERT_TRUE(Pooled(pooled));
  ASSERT_EQ(pooled->destroyed, 1);
  pooled->Hit(100);
  pooled->Hit(30);
  pooled->Repair();
  EXPECT_EQ(pooled->CurrHP(), 100);
  EXPECT_EQ(pooled->destroyed, 1);  // no second death
  pooled->EnterBuff(Buff("aura", 1));
  EXPECT_TRUE(buffLog.empty());
  EXPECT_EQ(pooled->Buffs(BuffType::Officer), nullptr);
}

TEST_F(GameActorTest, DeathHappensOncePerDeath) {
  ProbeActor* a = Place("a", 30, 30, {.hp = 100});
  a->destroyTime = 0;
  a->Init(3, 77);
  a->Hit(100);
  EXPECT_EQ(a->destroyed, 1);
  EXPECT_TRUE(Pooled(a));
  EXPECT_EQ(a->Level(), 1);
  EXPECT_EQ(a->LevelExp(), 0);
  EXPECT_EQ(a->CurrHP(), 100);
  EXPECT_TRUE(a->Comeout.Empty());
  EXPECT_TRUE(Watchers(30, 30, 0)->empty());
}

TEST_F(GameActorTest, DestroyTimeKeepsTheBodyVisibleOffTheGrid) {
  ProbeActor* a = Place("a", 30, 30, {.hp = 100});
  a->destroyTime = 5;
  a->Hit(150);
  a->Hit(10);  // already dead: nothing
  EXPECT_EQ(a->destroyed, 0);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_FALSE(Tile(30, 30).Find(a));
  EXPECT_TRUE(Watchers(30, 30, 0)->empty());
  Frames(149, 1.0f / 30.0f);  // just under 5 seconds
  EXPECT_EQ(a->destroyed, 0);
  Frames(2, 1.0f / 30.0f);
  EXPECT_EQ(a->destroyed, 1);
  EXPECT_TRUE(Pooled(a));
  Frames(300);
  EXPECT_EQ(a->destroyed, 1);
}

TEST_F(GameActorTest, AnActorBackInPlayIsNotTakenBackByAnOldDeath) {
  ProbeActor* a = Place("a", 30, 30, {.hp = 100});
  a->destroyTime = 5;
  a->Hit(100);
  Frames(30, 0.1f);  // 3 s into the body's 5
  a->Init(1, 0);     // handed out again (a loaded game, a revive)
  Frames(60, 0.1f);
  EXPECT_EQ(a->destroyed, 0);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(Tile(30, 30).Find(a));
}

TEST_F(GameActorTest, OnlyTheStrongestBuffOfAKindIsInEffect) {
  ProbeActor* a = Place("a", 10, 10);
  ProbeBuff* weak = Buff("weak", 1);
  ProbeBuff* strong = Buff("strong", 3);
  a->EnterBuff(weak);
  a->EnterBuff(strong);
  EXPECT_EQ(buffLog, (std::vector<std::string>{"enter:weak", "exit:weak", "enter:strong"}));
  buffLog.clear();
  // A weaker buff arriving makes the stronger one leave and come back.
  ProbeBuff* weak2 = Buff("weak2", 1);
  a->EnterBuff(weak2);
  EXPECT_EQ(buffLog, (std::vector<std::string>{"exit:strong", "enter:strong"}));
  buffLog.clear();
  // The same buff twice: one entry, no calls.
  a->EnterBuff(strong);
  EXPECT_TRUE(buffLog.empty());
  EXPECT_EQ(a->Buffs(BuffType::Officer)->size(), 3u);
  // The strongest leaves: the first of the remaining equals takes over.
  a->ExitBuff(strong);
  EXPECT_EQ(buffLog, (std::vector<std::string>{"exit:strong", "enter:weak"}));
  buffLog.clear();
  a->ExitBuff(weak2);  // not the one in effect: weak leaves and enters again
  EXPECT_EQ(buffLog, (std::vector<std::string>{"exit:weak", "enter:weak"}));
  buffLog.clear();
  a->ExitBuff(weak);
  EXPECT_EQ(buffLog, (std::vector<std::string>{"exit:weak"}));
  EXPECT_TRUE(a->Buffs(BuffType::Officer)->empty());
  buffLog.clear();
  a->ExitBuff(weak);  // gone already
  EXPECT_TRUE(buffLog.empty());

  // Overlap kinds are not handled at all.
  ProbeBuff* overlap = Buff("overlap", 9, BuffType::Overlap);
  a->EnterBuff(overlap);
  a->ExitBuff(overlap);
  EXPECT_TRUE(buffLog.empty());
  EXPECT_EQ(a->Buffs(BuffType::Overlap), nullptr);
}

TEST_F(GameActorTest, NamesComeInTheAskedOrCurrentLanguage) {
  ProbeActor* a = Make("a", 10, 10);
  EXPECT_EQ(a->ActorName(LanguageKey::English), "");  // no name on the template
  auto* name = a->gameObject()->AddComponent<LocalizeString>();
  name->English = "Supply Depot";
  name->Korean = "보급고";
  name->Italiano = "";
  a->actorName = name;
  EXPECT_EQ(a->LocalizeName(), name);
  EXPECT_EQ(a->ActorName(LanguageKey::English), "Supply Depot");
  EXPECT_EQ(a->ActorName(LanguageKey::None), "Supply Depot");
  PlayerInfo::Instance()->CurrLanguage.value(LanguageKey::Korean);
  EXPECT_EQ(a->ActorName(LanguageKey::None), "보급고");
  EXPECT_EQ(a->ActorName(LanguageKey::English), "Supply Depot");
  EXPECT_EQ(a->ActorName(LanguageKey::Italiano), "");  // no fallback inside the holder
  EXPECT_EQ(name->Text(static_cast<LanguageKey>(42)), "Supply Depot");
  EXPECT_EQ(name->Text(static_cast<LanguageKey>(-1)), "Supply Depot");
}

namespace {

// An actor template with sprite animations at two levels and effect events on itself and
// its children.
nlohmann::json AnimatedTree(float destroyTime, bool withSprites) {
  nlohmann::json components = nlohmann::json::array();
  if (withSprites) {
    components.push_back({{"type", "SAnimationController"}, {"fields", {{"degreeStep", 45}}}});
    for (int level : {1, 2})
      for (const char* name : {"Idle", "Death"})
        components.push_back({{"type", "SAnimation"}, {"fields", {{"animName", name}, {"level", level}, {"isLoop", true}}}});
  } else {
    components.push_back({{"type", "Animator"}});
  }
  components.push_back({{"type", "EffectEvent"}, {"fields", {{"EffectName", "Attack"}}}});
  nlohmann::json fields = {{"hp", 50}, {"destroyTime", destroyTime}, {"destroyEffect", "Boom"}};
  if (withSprites) fields["sAnimator"] = {{"ref", ""}, {"component", "SAnimationController"}};
  components.push_back({{"type", "GameActor"}, {"fields", fields}});
  return {{"name", "S_Animated"},
          {"components", components},
          {"children",
           {{{"name", "Gun"}, {"components", {{{"type", "EffectEvent"}, {"fields", {{"EffectName", "Skill"}}}}}}},
            {{"name", "Spare"},
             {"active", false},
             {"components", {{{"type", "EffectEvent"}, {"fields", {{"EffectName", "Spare"}}}}}}}}}};
}

class AnimatedActorTest : public GameActorTest {
 protected:
  void SetUp() override {
    GameActorTest::SetUp();
    engine::Debug::SetEcho(false, false);
    RegisterGameComponents();
  }
  void TearDown() override {
    GameActorTest::TearDown();
    engine::Debug::SetEcho(false, true);
  }
  GameActor* Build(float destroyTime, bool withSprites) {
    std::vector<std::string> errors;
    templ = engine::pack::TreeBuilder::Build(AnimatedTree(destroyTime, withSprites), errors);
    EXPECT_TRUE(templ) << (errors.empty() ? "" : errors.front());
    return templ ? rt().Instantiate(*templ)->GetComponent<GameActor>() : nullptr;
  }
  static std::string Playing(GameActor* a) {
    SAnimation* anim = a->SAnimator()->PlayAnim();
    return anim ? anim->AnimName() + "@" + std::to_string(anim->Level()) : "(none)";
  }
  std::unique_ptr<engine::GameObject> templ;
};

}  // namespace

TEST_F(AnimatedActorTest, SpriteAnimationFollowsLifeAndDeath) {
  GameActor* a = Build(0, true);
  ASSERT_TRUE(a && a->SAnimator());
  EXPECT_EQ(a->SAnimator()->Owner(), a);  // bound when the actor was created
  a->Init(2, 0);
  EXPECT_EQ(Playing(a), "Idle@2");
  // Effect events of the object and its active children, by name.
  EXPECT_NE(a->FindEffectEvent("Attack"), nullptr);
  EXPECT_NE(a->FindEffectEvent("Skill"), nullptr);
  EXPECT_EQ(a->FindEffectEvent("Spare"), nullptr);

  a->Hit(10);
  EXPECT_EQ(Playing(a), "Idle@2");
  a->Hit(40);
  // Died at level 2 and went back to the pool at once: it looks fresh, at level 1.
  EXPECT_EQ(Playing(a), "Idle@1");
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_TRUE(engine::Debug::Contains("EffectManager.ActiveEffect Effect null Name = Boom"));
}

TEST_F(AnimatedActorTest, DeathPlaysWhileTheBodyLies) {
  GameActor* a = Build(5, true);
  a->Init(2, 0);
  a->Hit(50);
  EXPECT_EQ(Playing(a), "Death@2");
  Frames(51, 0.1f);
  EXPECT_EQ(Playing(a), "Idle@1");
}

TEST_F(AnimatedActorTest, ModelActorsPlayDeathOnTheirAnimator) {
  GameActor* a = Build(5, false);
  ASSERT_NE(a->ModelAnimator(), nullptr);
  a->Init(1, 0);
  a->Hit(50);
  EXPECT_EQ(a->ModelAnimator()->CurrentState(), "Death");
}
