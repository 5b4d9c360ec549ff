#pragma once
// A beam effect from a start point (the firer's muzzle) to a target actor that hits the
// target ten times a second until its firer releases it; it has no lifetime of its own.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/GameEffect.h"

class GameActor;
namespace engine {
class LineRenderer;
}

class GameLaser : public engine::ComponentT<GameLaser, GameEffect> {
 public:
  void Fire(engine::Transform* start, GameActor* target);
  void MyUpdate() override;
  void DeleteEffect() override;

  std::vector<engine::LineRenderer*> LineRenderers;  // the beams
  std::string CollisionKey;                           // shown where the beams meet the target
  int AttackPower = 100;                              // damage per hit

  GameActor* Target() const { return target.get(); }
  float AttackTimer() const { return attackTimer; }
  GameEffect* CollisionEffect() const { return collisionEffect.get(); }
  // Seconds between two hits: the balance tables' "battleship" record.

 protected:
  engine::Handle<engine::GameObject> start;  // the start transform's object
  engine::Handle<GameActor> target;
  float attackTimer = 0;
  engine::Handle<GameEffect> collisionEffect;

 private:
  // Moves both beam ends and the impact effect to the current points.
  void PlaceBeams();
};
