/*
 * Checks the built "effects" pack first as data and then in play. One test walks the names in the
 * pack and inspects the components of what loads as a template; the other launches a template
 * through EffectManager and steps frames until its firer gets a call. Both rely on SetUp loading
 * the pack after the base fixture is ready.
 */
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "presentation/EffectManager.h"
#include "presentation/GameEffect.h"
#include "actors/GameLaser.h"
#include "actors/GameProjectile.h"
#include "presentation/PresentationFixture.h"
#include "presentation/SoundItem.h"
#include "presentation/SoundManager.h"
#include "support/BuiltPacks.h"

namespace {

// The game's own effect templates, as built into the "effects" pack.
class EffectsPackTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    ASSERT_TRUE(built_packs::Load({"effects"}));
  }
};

// Names that do not load as a GameObject are skipped, so the count after the loop keeps the test
// from passing when no template loads at all.
TEST_F(EffectsPackTest, EveryTemplateIsAnEffectWhoseKeysAndSoundsResolve) {
  std::vector<std::string> names = engine::AssetPacks::AssetNames("effects");
  int templates = 0;
  for (const std::string& name : names) {
    const engine::GameObject* t = engine::AssetPacks::LoadAsset("effects", name);
    if (!t) continue;  // a sound clip
    ++templates;
    ASSERT_NE(t->GetComponent<GameEffect>(), nullptr) << name;
    if (auto* p = t->GetComponent<GameProjectile>()) {
      EXPECT_GT(p->Speed(), 0) << name;
      // A projectile may leave its collision key empty and then has nothing to resolve; a laser's
      // key is looked up without that exception.
      if (!p->CollisionKey().empty()) {
        EXPECT_NE(engine::AssetPacks::LoadAsset("effects", p->CollisionKey()), nullptr) << name;
      }
    }
    if (auto* laser = t->GetComponent<GameLaser>()) {
      EXPECT_FALSE(laser->LineRenderers.empty()) << name;
      EXPECT_NE(engine::AssetPacks::LoadAsset("effects", laser->CollisionKey), nullptr) << name;
    }
    if (auto* sound = t->GetComponent<SoundItem>()) {
      auto* audio = t->GetComponent<engine::AudioSource>();
      ASSERT_NE(audio, nullptr) << name;
      EXPECT_FALSE(audio->enabled()) << name << ": the sound starts switched off";
      // Valid slots run from 0 to kSlotCount - 1.
      EXPECT_GE(sound->SoundIndex, 0);
      EXPECT_LT(sound->SoundIndex, SoundManager::kSlotCount);
      EXPECT_GT(audio->clipLength, 0) << name;
      EXPECT_NE(engine::AssetPacks::LoadBytes(audio->clipPack, audio->clip), nullptr) << name << " " << audio->clip;
    }
  }
  EXPECT_GE(templates, 20);
  // Battleship shots hit their target; tank shells and the strike hit an area.
  EXPECT_TRUE(engine::AssetPacks::LoadAsset<GameProjectile>("effects", "Projectile_Battleship")->IsTargetAttack());
  EXPECT_FALSE(engine::AssetPacks::LoadAsset<GameProjectile>("effects", "Projectile_TankShell")->IsTargetAttack());
  for (const char* key : {"NuclearProjectile", "BladeStorm", "Laser_Nemesis", "Hit_Blood", "Hit_Spark", "Hit_Stone", "Hit_Wood",
                          "MuzzleFlash_Rifle", "Explosion_Small", "Projectile_Battleship", "Projectile_TankShell"})
    EXPECT_NE(engine::AssetPacks::LoadAsset("effects", key), nullptr) << key;
}

TEST_F(EffectsPackTest, NuclearStrikeFallsOnItsPointAndCallsThePlainAttack) {
  auto* center = engine::GameObject::Create("Command Center")->AddComponent<PresentationProbe>();
  // Start and aim share x and z, so the projectile drops 15 units straight down.
  engine::GameObject* nuke = EffectManager::Instance()->ActiveEffect("NuclearProjectile", center, engine::Vector3{3, 15, 4});
  ASSERT_NE(nuke, nullptr);
  nuke->GetComponent<GameProjectile>()->Fire(engine::Vector3{3, 0, 4});
  // Gives the strike at most 120 steps of 1/30 s, four seconds. The loop stops at the first
  // recorded call; a strike that never lands leaves the list empty and fails below instead of
  // hanging.
  for (int i = 0; i < 120 && center->calls.empty(); ++i) {
    rt().Step(1.0f / 30);
    EffectManager::Instance()->UpdateEffects();
  }
  EXPECT_EQ(center->calls, std::vector<std::string>{"attack"});
  EXPECT_FALSE(nuke->activeSelf());
}

}  // namespace
