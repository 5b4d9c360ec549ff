#pragma once
// An effect that flies to a target actor (following it) or to a ground point and, on
// arrival, shows its impact and hands the hit back to the actor that fired it.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "actors/ActorsComponents.h"
#include "presentation/GameEffect.h"
class GameActor;

class GameProjectile : public engine::ComponentT<GameProjectile, GameEffect> {
 public:
  // Launches at an actor: aimed along the firer's muzzle or straight at the target.
  void Fire(GameActor* target);
  // Launches at a world point, keeping its placed rotation.
  void Fire(engine::Vector3 targetPoint);
  void FireAt(AnimationOwner* target) override;
  void MyUpdate() override;

  GameActor* Target() const { return target.get(); }
  bool IsCollision() const { return isCollision; }
  engine::Vector3 TargetPoint() const { return targetPoint; }
  float Speed() const { return speed; }
  const std::string& CollisionKey() const { return collisionKey; }
  bool IsTargetAttack() const { return isTargetAttack; }
  // Where a shot at an actor lands: under the actor at its hit height.
  static engine::Vector3 ImpactPoint(const GameActor& actor);

 protected:
  friend void ::RegisterActorsComponents(engine::ComponentRegistry& registry);

  // ---- template data ---------------------------------------------------------------
  float speed = 1;  // world units per second
  std::string collisionKey;
  bool isTargetRotation = false;
  bool isDeleteAfterConflict = false;
  bool isTargetAttack = false;
  std::vector<engine::GameObject*> deleteAfters;  // trail parts, on while flying

  // ---- state -----------------------------------------------------------------------
  engine::Handle<GameActor> target;
  bool isCollision = false;
  engine::Vector3 targetPoint;

 private:
  void SetTrail(bool on);
  void Arrive(engine::Vector3 aimPoint);
};
