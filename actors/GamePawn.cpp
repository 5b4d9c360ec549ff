#include "actors/GamePawn.h"

#include <cmath>

#include "actors/GameActorLinks.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/EffectEvent.h"
#include "presentation/SAnimationController.h"
#include "rules/GameDatas.h"
#include "world/WorldManager.h"

namespace {


// Turns `from` toward `to` by at most maxRadians, keeping the length of `from`.
engine::Vector3 RotateTowards(engine::Vector3 from, engine::Vector3 to, float maxRadians) {
  float length = from.Magnitude();
  engine::Vector3 a = from.Normalized();
  engine::Vector3 b = to.Normalized();
  if (length < 1e-6f) return b;
  float cosAngle = engine::Vector3::Dot(a, b);
  cosAngle = cosAngle > 1 ? 1 : (cosAngle < -1 ? -1 : cosAngle);
  float angle = std::acos(cosAngle);
  if (angle <= maxRadians) return b * length;
  engine::Vector3 axis = engine::Vector3::Cross(a, b);
  if (axis.SqrMagnitude() < 1e-12f) axis = engine::Vector3::up();  // opposite: turn about up
  engine::Quaternion turn = engine::Quaternion::AngleAxis(maxRadians * engine::kRad2Deg, axis);
  return (turn * a) * length;
}

}  // namespace

void GamePawn::Awake() {
  GameActor::Awake();
  if (muzzle) muzzleTF = &muzzle->transform();
  targets.reserve(1);  // room for the usual single target, so a first attack allocates nothing
}

void GamePawn::Init(int newLevel, int exp) {
  GameActor::Init(newLevel, exp);
  curHP = hp;
  currState = States::Idle;
  // A pawn from the pool must not keep pointing at the targets of its previous life.
  aim = nullptr;
  ClearTargets();
  quietSearch = {};
}

void GamePawn::Stop() {
  GameActor::Stop();
  aim = nullptr;
  ClearTargets();
}

void GamePawn::MyUpdate() {
  AdvanceAnimation();  // events fire in here
  if (IsReserveActor) {
    if (sAnimator) sAnimator->Rotation(transform().position());
    return;
  }
  if (currState == States::Action) {
    ActionAnimationLost();
    return;
  }

  float dt = engine::Time::deltaTime();
  float remainder = remainderTime;
  remainderTime = 0;

  FightStep(dt, dt + remainder, GameDatas::Tables().searchIntervals.pawn);
}

void GamePawn::FightStep(float turnDt, float dt, float searchInterval) {
  if (GameActor* target = aim.get(); target && IsPresent(target) && target->CurrHP() > 0)
    FaceToward(target->transform().position(), rotationSpeed * turnDt);

  if (!isLoad) {
    currShootingDelay -= dt;
    if (currShootingDelay <= 0) isLoad = true;
  }

  switch (currState) {
    case States::Idle:
      findTime -= dt;
      if (findTime <= 0) {
        aim = SearchEnemy();
        if (GameActor* found = aim.get(); found && found->CurrHP() >= 1) currState = States::Aim;
        findTime += searchInterval;
      }
      break;
    case States::Aim: {
      GameActor* target = aim.get();
      if (!target || !IsPresent(target) || target->CurrHP() <= 0) {
        findTime = AimDelay;
        aim = nullptr;
        currState = States::Idle;
      } else if (isLoad) {
        AttackAimed(*target);
      }
      break;
    }
    default:
      break;
  }
}

GameActor* GamePawn::SearchEnemy() {
  WorldManager* world = WorldManager::WorldMgr;
  if (!world) return nullptr;
  // The ring scan reads the tiles of rings 0 .. raderRange - 1.
  int reach = raderRange - 1;
  std::uint64_t stamp = world->ChangeStamp(TileX, TileY, reach);
  if (quietSearch.Holds(TileX, TileY, reach, stamp)) return nullptr;
  GameActor* found = AsGameActor(world->FindActor(TileX, TileY, ::ActorType::Enemy, raderRange));
  quietSearch = found ? QuietSearch{} : QuietSearch{TileX, TileY, reach, stamp};
  return found;
}

void GamePawn::AttackAimed(GameActor& target) {
  GameActor* one[1] = {&target};
  Action("Attack", one);
}

void GamePawn::Hit(int damage) {
  bool killing = IsKillingHit(damage);
  GameActor::Hit(damage);
  // Tested on the hit itself: an actor without a destroy delay is back in the pool, with
  // full hit points, before the base Hit returns.
  if (killing || curHP <= 0) currState = States::Death;
}

void GamePawn::Action(const std::string& animName, std::span<GameActor* const> list) { StartAction(animName, list, true); }

void GamePawn::StartAction(const std::string& animName, std::span<GameActor* const> list, bool battle) {
  SetTargets(list);
  EffectEvent* effects = FindEffectEvent(animName);
  if (!effects) return;
  activeEffect = effects;
  currState = States::Action;
  if (battle) actor_links::Battle();
  bool playing = PlayAnimation(animName);
  actionAnim = sAnimator ? sAnimator->PlayAnim() : nullptr;
  if (!playing || (sAnimator && !actionAnim)) {
    // Nothing to play the action on: it lands and ends at once, as an actor without an
    // animation dies without one.
    OnAttack();
    OnAnimEnd(0);
  }
}

bool GamePawn::ActionAnimationLost() {
  if (currState != States::Action || !sAnimator || sAnimator->PlayAnim() == actionAnim) return false;
  // The animation ended (or was replaced) without its AnimEnd event: a pawn left in Action
  // would never fight again.
  if (!reportedLostAction) {
    reportedLostAction = true;
    engine::Debug::LogError("GamePawn: the action animation of " + gameObject()->name + " ended without an AnimEnd event");
  }
  OnAnimEnd(0);
  return true;
}

void GamePawn::OnAttack() { HitTargets(attackPower); }

void GamePawn::OnAttack(GameActor* target) {
  if (IsPresent(target)) target->Hit(attackPower);
}

void GamePawn::OnRotation(float degree) {
  if (muzzleTF) muzzleTF->SetRotation(engine::Quaternion::AngleAxis(offsetRot + degree, engine::Vector3::up()));
}

void GamePawn::OnEffectEnable(int i) {
  if (!activeEffect || !hasTargets) return;
  activeEffect->EffectEnable(i, this, nullptr);
}

void GamePawn::OnEffectTargetEnable(int i) {
  if (!activeEffect || !hasTargets) return;
  for (size_t k = 0; k < targets.size(); ++k)
    if (GameActor* t = targets[k].get(); IsPresent(t)) activeEffect->EffectEnable(i, this, t);
}

void GamePawn::OnEffectFire(int i) {
  if (!activeEffect || !hasTargets) return;
  for (size_t k = 0; k < targets.size(); ++k)
    if (GameActor* t = targets[k].get(); IsPresent(t)) activeEffect->EffectFire(i, this, t);
}

void GamePawn::OnAnimEnd(float remainder) {
  remainderTime = remainder;
  // A dead pawn stays dead: an animation ending after the death must not set it searching.
  if (currState == States::Death) return;
  currShootingDelay = shootingDelay;
  isLoad = false;
  if (hasTargets && StaysOnTargets()) {
    currState = States::Aim;
    return;
  }
  ClearTargets();
  findTime = AimDelay;
  currState = States::Idle;
}

bool GamePawn::StaysOnTargets() const {
  for (const auto& handle : targets)
    if (GameActor* t = handle.get(); IsPresent(t) && t->CurrHP() < 1) return false;
  return true;
}

std::vector<GameActor*> GamePawn::Targets() const {
  std::vector<GameActor*> out;
  out.reserve(targets.size());
  for (const auto& t : targets) out.push_back(IsPresent(t.get()) ? t.get() : nullptr);
  return out;
}

bool GamePawn::IsPresent(GameActor* actor) { return actor && actor->InPlay(); }

bool GamePawn::IsKillingHit(int damage) const { return damage > 0 && curHP > 0 && damage >= curHP && InPlay(); }

void GamePawn::HitTargets(int damage) {
  if (!hasTargets) return;
  // By index: a hit may end in callbacks that reach back into this pawn.
  for (size_t k = 0; k < targets.size(); ++k)
    if (GameActor* t = targets[k].get(); IsPresent(t) && t->CurrHP() >= 1) t->Hit(damage);
}

void GamePawn::FaceToward(engine::Vector3 point, float maxRadians) {
  engine::Vector3 direction = point - transform().position();
  if (sAnimator) {
    sAnimator->Rotation(direction);
    return;
  }
  if (direction.SqrMagnitude() < 1e-12f) return;  // standing on it: no way to face
  engine::Vector3 look = maxRadians > 0 ? RotateTowards(transform().forward(), direction, maxRadians) : direction;
  transform().SetRotation(engine::Quaternion::LookRotation(look));
}

void GamePawn::AdvanceAnimation() {
  if (sAnimator) sAnimator->MyUpdate();
}

void GamePawn::SetTargets(std::span<GameActor* const> list) {
  targets.clear();
  for (GameActor* t : list) targets.emplace_back(t);
  hasTargets = true;
}

void GamePawn::ClearTargets() {
  targets.clear();
  hasTargets = false;
}
