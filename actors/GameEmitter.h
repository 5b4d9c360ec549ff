#pragma once
// A gun that keeps firing while it has a target: a muzzle flash at its muzzle and a
// projectile at the target, rateOfFire shots a minute, or a single shot when not automatic.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "actors/ActorsComponents.h"

class GamePawn;
class GameActor;

class GameEmitter : public engine::ComponentT<GameEmitter> {
 public:
  enum class EmitterType : std::int32_t { Immediately = 0, Fire = 1 };

  void Fire(GamePawn* target, bool isAuto);
  void Fire(engine::Vector3 point, bool isAuto);
  void Stop();

  bool IsFiring() const;
  int ShotCount() const { return shots; }
  float FireTime() const { return fireTime; }

  EmitterType emitterType = EmitterType::Immediately;  // first shot at once, or after one interval
  engine::GameObject* muzzle = nullptr;
  std::string muzzleFlasheKey;
  std::string projectileKey;
  int power = 50;
  float rateOfFire = 60;  // shots per minute

 protected:
  friend void ::RegisterActorsComponents(engine::ComponentRegistry& registry);
  void OnDisable() override;

 private:
  engine::Routine Firing(bool isAuto);
  void Shoot();
  GameActor* Firer() const;

  engine::Handle<GamePawn> target;
  engine::Vector3 point;
  bool atPoint = false;
  float fireTime = 0;
  int shots = 0;
  engine::RoutineHandle routine;
};
