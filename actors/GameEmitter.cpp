/*
 * Runs a firing routine that shoots at a pawn or a fixed point, once or at a steady interval. Both
 * Fire overloads store the aim first and then replace the running routine, so one emitter never
 * has two loops sharing its target and timer. Shoot spawns the flash and projectile.
 */
#include "actors/GameEmitter.h"

#include "actors/GamePawn.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "actors/GameProjectile.h"

void GameEmitter::Fire(GamePawn* target_, bool isAuto) {
  target = target_;
  atPoint = false;
  if (routine) StopCoroutine(routine);
  routine = StartCoroutine(Firing(isAuto));
}

void GameEmitter::Fire(engine::Vector3 point_, bool isAuto) {
  target = nullptr;
  point = point_;
  atPoint = true;
  if (routine) StopCoroutine(routine);
  routine = StartCoroutine(Firing(isAuto));
}

void GameEmitter::Stop() {
  if (routine) StopCoroutine(routine);
  routine = {};
}

bool GameEmitter::IsFiring() const { return routine && IsRunning(routine); }

// Clears the handle, so IsFiring answers false from here on.
void GameEmitter::OnDisable() { routine = {}; }

GameActor* GameEmitter::Firer() const {
  for (engine::GameObject* o = gameObject(); o; o = o->parent())
    if (auto* actor = o->GetComponent<GameActor>()) return actor;
  return nullptr;
}

engine::Routine GameEmitter::Firing(bool isAuto) {
  fireTime = 0;
  // At 120 shots a minute the interval is 0.5 s; a rate of zero or less falls back to 1 s.
  float interval = rateOfFire > 0 ? 60.0f / rateOfFire : 1.0f;
  if (emitterType == EmitterType::Fire) co_await engine::WaitSeconds(interval);
  do {
    // A target that has left the game ends the firing.
    GamePawn* t = target.get();
    // Checked again after every wait, since the target may have died meanwhile; a fixed point
    // needs no check.
    if (!atPoint && (!t || !t->gameObject()->activeInHierarchy() || t->CurrHP() < 1)) break;
    Shoot();
    if (!isAuto) break;
    co_await engine::WaitSeconds(interval);
    // Sums the waits between shots, without the initial one: three shots at 0.5 s give 1.0.
    fireTime += interval;
  } while (true);
  co_await engine::WaitFrame();
}

void GameEmitter::Shoot() {
  ++shots;
  EffectManager* effects = EffectManager::Instance();
  engine::Transform* from = muzzle ? &muzzle->transform() : &transform();
  GameActor* firer = Firer();
  if (!muzzleFlasheKey.empty())
    effects->ActiveEffect(muzzleFlasheKey, firer, from, EffectManager::FollowingType::StartTransform);
  // Without a projectile key the shot still counts and flashes.
  if (projectileKey.empty()) return;
  engine::GameObject* shot = effects->ActiveEffect(projectileKey, firer, from, EffectManager::FollowingType::StartPosition);
  auto* projectile = shot ? shot->GetComponent<GameProjectile>() : nullptr;
  if (!projectile) return;
  if (atPoint) projectile->Fire(point);
  else projectile->Fire(target.get());
}
