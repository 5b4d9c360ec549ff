/*
 * Ties the type names used by templates to the infantry classes, their parent entries and the
 * members that template data fills. Soldier comes before the entries that name it as their base.
 */
#include "actors/InfantryComponents.h"

#include "actors/Gunner.h"
#include "actors/Medic.h"
#include "actors/Mine.h"
#include "actors/Miner.h"
#include "actors/Officer.h"
#include "actors/OfficerBuff.h"
#include "actors/Soldier.h"
#include "actors/Warrior.h"
#include "engine/ComponentRegistry.h"

void RegisterInfantryComponents(engine::ComponentRegistry& registry) {
  registry.Register<Soldier>("Soldier")
      .Base("GamePawn")
      .Field("maxLevel", &Soldier::maxLevel)
      .Field("cost", &Soldier::cost)
      .Field("isWarrior", &Soldier::isWarrior)
      .Field("kill", &Soldier::kill)
      .Field("levelWeight", &Soldier::levelWeight);
  registry.Register<Medic>("Medic").Base("Soldier");
  registry.Register<Gunner>("Gunner").Base("Soldier");
  registry.Register<Miner>("Miner").Base("Soldier");
  registry.Register<Officer>("Officer").Base("Soldier");
  registry.Register<OfficerBuff>("OfficerBuff").Base("GameBuff");
  registry.Register<Warrior>("Warrior").Base("GamePawn");
  // Both fields are protected; Mine befriends this function so that it can take their addresses. A
  // new field of that kind needs the same access.
  registry.Register<Mine>("Mine").Base("GameActor").Field("production", &Mine::production).Field("timer", &Mine::timer);
}
