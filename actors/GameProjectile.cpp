/*
 * Moves an effect toward targetPoint and hands the hit to its owner on arrival. A Fire call sets
 * the goal and clears isCollision; MyUpdate then refreshes the goal from a target still in play
 * and steps closer until Arrive. isCollision keeps one launch from landing twice.
 */
#include "actors/GameProjectile.h"

#include "actors/GameActor.h"
#include "actors/GamePawn.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"

engine::Vector3 GameProjectile::ImpactPoint(const GameActor& actor) {
  engine::Vector3 p = actor.transform().position();
  return {p.x, actor.HitOffsetY(), p.z};
}

void GameProjectile::SetTrail(bool on) {
  for (engine::GameObject* part : deleteAfters)
    if (part) part->SetActive(on);
}

void GameProjectile::FireAt(AnimationOwner* target_) { Fire(static_cast<GameActor*>(target_)); }

void GameProjectile::Fire(GameActor* target_) {
  target = target_;
  engine::Transform& tf = transform();
  auto* pawn = dynamic_cast<GamePawn*>(Owner());
  // With isTargetRotation set, or without a muzzle to copy, the shot turns straight at its target
  // instead.
  if (pawn && pawn->MuzzleTF() && !isTargetRotation) {
    tf.SetRotation(pawn->MuzzleTF()->rotation());
  } else if (target_) {
    tf.SetRotation(engine::Quaternion::LookRotation(target_->transform().position() - tf.position()));
  }
  // Launched at nothing, it lands where it is.
  targetPoint = target_ ? ImpactPoint(*target_) : tf.position();
  isCollision = false;
  SetTrail(true);
}

void GameProjectile::Fire(engine::Vector3 point) {
  target = nullptr;
  isCollision = false;
  targetPoint = point;
  SetTrail(true);
}

void GameProjectile::MyUpdate() {
  if (!isCollision) {
    engine::Transform& tf = transform();
    // A moving target is followed; if it has gone altogether, the shot ends where it was.
    if (GameActor* t = target.get(); t && t->InPlay()) targetPoint = ImpactPoint(*t);
    engine::Vector3 aim = targetPoint;
    engine::Vector3 d = aim - tf.position();
    // Arrival is tested against this frame's step so that the shot cannot overshoot: at speed 10 a
    // 0.02 s frame moves 0.2, so with 0.15 left (0.0225 <= 0.04) it lands exactly on the point.
    engine::Vector3 step = d.Normalized() * (speed * engine::Time::deltaTime());
    if (d.SqrMagnitude() <= step.SqrMagnitude()) Arrive(aim);
    else tf.SetPosition(tf.position() + step);
  }
  // Arrive may have deleted the effect just above, so the base update runs only while the object
  // is active.
  if (gameObject()->activeSelf()) GameEffect::MyUpdate();
}

void GameProjectile::Arrive(engine::Vector3 aimPoint) {
  isCollision = true;
  transform().SetPosition(aimPoint);
  // The owner must be a GameActor, as the cast does not test it. Without an owner there is neither
  // impact nor hit, but the trail still goes off.
  if (GameActor* firer = static_cast<GameActor*>(Owner())) {
    if (!collisionKey.empty())
      EffectManager::Instance()->ActiveEffect(collisionKey, firer, &transform(), EffectManager::FollowingType::StartTransform);
    if (isTargetAttack) {
      // Without a target (a point shot, or a target that no longer exists) nothing is hit.
      if (GameActor* t = target.get(); t && t->InPlay()) firer->OnAttack(t);
    } else {
      firer->OnAttack();
    }
  }
  SetTrail(false);
  if (isDeleteAfterConflict) DeleteEffect();
}
