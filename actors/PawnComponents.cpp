/*
 * Ties the template names GamePawn and Zombie to their classes and binds the fields that templates
 * may set. GamePawn comes first because Zombie, like the machines and soldiers, names it as its
 * base.
 */
#include "actors/PawnComponents.h"

#include "actors/GamePawn.h"
#include "actors/Zombie.h"
#include "engine/ComponentRegistry.h"

void RegisterPawnComponents(engine::ComponentRegistry& registry) {
  registry.Register<GamePawn>("GamePawn")
      .Base("GameActor")
      .Field("muzzle", &GamePawn::muzzle)
      .Field("offsetRot", &GamePawn::offsetRot)
      .Field("speed", &GamePawn::speed)
      .Field("attackPower", &GamePawn::attackPower)
      .Field("rotationSpeed", &GamePawn::rotationSpeed)
      .Field("raderRange", &GamePawn::raderRange)
      .Field("shootingDelay", &GamePawn::shootingDelay)
      .Field("AimDelay", &GamePawn::AimDelay);
  registry.Register<Zombie>("Zombie").Base("GamePawn").Field("isAirAttack", &Zombie::isAirAttack);
}
