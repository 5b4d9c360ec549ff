/*
 * Ties template names to the machine and turret classes, all of them based on the GamePawn entry.
 * Most add no fields here and differ in behavior alone.
 */
#include "actors/MachineComponents.h"

#include "actors/Battleship.h"
#include "actors/Drone.h"
#include "actors/Flammer.h"
#include "actors/GameTurret.h"
#include "actors/Goliath.h"
#include "actors/Tank.h"
#include "actors/Turret_T1.h"
#include "engine/ComponentRegistry.h"

void RegisterMachineComponents(engine::ComponentRegistry& registry) {
  registry.Register<Turret_T1>("Turret_T1").Base("GamePawn");
  // The emitter is bound from the template; without one, TurnHead turns the whole turret at once
  // instead of applying torque.
  registry.Register<GameTurret>("GameTurret").Base("GamePawn").Field("emitter", &GameTurret::emitter);
  registry.Register<Goliath>("Goliath").Base("GamePawn");
  registry.Register<Tank>("Tank").Base("GamePawn");
  registry.Register<Drone>("Drone").Base("GamePawn");
  registry.Register<Flammer>("Flammer").Base("GamePawn");
  registry.Register<Battleship>("Battleship")
      .Base("GamePawn")
      .Field("Muzzles", &Battleship::Muzzles)
      .Field("EffectKey", &Battleship::EffectKey)
      .Field("NemesisEffectKey", &Battleship::NemesisEffectKey);
}
