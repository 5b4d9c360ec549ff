/*
 * Holds beams between a start object and a target, and damages the target at fixed intervals. Fire
 * sets the aim, the timer and an optional impact effect; MyUpdate then moves the beams before
 * dealing damage, and DeleteEffect ends the impact effect along with the laser.
 */
#include "actors/GameLaser.h"

#include "actors/GameActor.h"
#include "engine/LineRenderer.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "rules/GameDatas.h"

void GameLaser::Fire(engine::Transform* start_, GameActor* target_) {
  start = start_ ? start_->gameObject() : nullptr;
  target = target_;
  // The first hit lands one full interval after firing.
  attackTimer = GameDatas::Tables().battleship.laserHitInterval;
  collisionEffect = nullptr;
  if (target_ && !CollisionKey.empty()) {
    engine::GameObject* hit = EffectManager::Instance()->ActiveEffect(CollisionKey, Owner(), &target_->transform(),
                                                                      EffectManager::FollowingType::StartTransform);
    collisionEffect = hit ? hit->GetComponent<GameEffect>() : nullptr;
  }
  PlaceBeams();
}

void GameLaser::PlaceBeams() {
  GameActor* t = target.get();
  if (!t) return;  // the beams stay where they last were
  engine::Vector3 impact = t->transform().position() + engine::Vector3{0, t->HitOffsetY(), 0};
  engine::GameObject* s = start.get();
  // Falls back to the laser's own position when the start object is gone.
  engine::Vector3 from = s ? s->transform().position() : transform().position();
  for (engine::LineRenderer* beam : LineRenderers) {
    if (!beam) continue;
    beam->SetPosition(0, impact);
    beam->SetPosition(1, from);
  }
  if (GameEffect* hit = collisionEffect.get()) hit->transform().SetPosition(impact);
}

void GameLaser::MyUpdate() {
  PlaceBeams();
  attackTimer -= engine::Time::deltaTime();
  // Catches up after a long frame: with an interval of 0.5 and a full timer, a 1.2 s frame leaves
  // -0.7, then -0.2 and 0.3, so two hits land. The interval must be above zero for the loop to
  // end.
  while (attackTimer <= 0) {
    attackTimer += GameDatas::Tables().battleship.laserHitInterval;
    // A target that died and went back to the pool is not hit again.
    if (GameActor* t = target.get(); t && t->InPlay()) t->Hit(AttackPower);
  }
}

void GameLaser::DeleteEffect() {
  if (GameEffect* hit = collisionEffect.get()) hit->DeleteEffect();
  collisionEffect = nullptr;
  GameEffect::DeleteEffect();
}
