#pragma once
// The T2 turret: its head (the emitter) is turned by torque on a physics body, and it fires
// only once the head points within 2 degrees of its target. It searches every frame.
#include "actors/GamePawn.h"
#include "actors/MachineComponents.h"

class GameTurret : public engine::ComponentT<GameTurret, GamePawn> {
 public:
  void MyUpdate() override;

  // Degrees between the head's forward direction and its target, as last measured.
  float TargetAngle() const { return targetAngle; }
  engine::GameObject* Emitter() const { return emitter; }

  // How far off its target the head may point when it fires: the balance tables' turretFireAngle.

 protected:
  friend void ::RegisterMachineComponents(engine::ComponentRegistry& registry);

  engine::GameObject* emitter = nullptr;  // the turning head, with a rigid body
  float targetAngle = 0;

 private:
  void TurnHead(GameActor& target);
};
