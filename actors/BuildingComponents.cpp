/*
 * Enters the base buildings and laboratories in the component registry under the names templates
 * use, each with GameActor as its base. Only Energy and Wall add fields of their own.
 */
#include "actors/BuildingComponents.h"

#include "actors/Biotechnology.h"
#include "actors/CapBuilding.h"
#include "actors/CommandCenter.h"
#include "actors/Energy.h"
#include "actors/EngineeringBay.h"
#include "actors/Factory.h"
#include "actors/NuclearLab.h"
#include "actors/Starport.h"
#include "actors/Wall.h"
#include "engine/ComponentRegistry.h"

void RegisterBuildingComponents(engine::ComponentRegistry& registry) {
  registry.Register<CommandCenter>("CommandCenter").Base("GameActor");
  // Energy's Init replaces production with the value for its level but leaves timer alone, so on a
  // new plant the template's timer sets the wait before the first yield.
  registry.Register<Energy>("Energy")
      .Base("GameActor")
      .Field("levels", &Energy::levels)
      .Field("production", &Energy::production)
      .Field("timer", &Energy::timer);
  registry.Register<EnergyStorage>("EnergyStorage").Base("GameActor");
  registry.Register<MetalStorage>("MetalStorage").Base("GameActor");
  registry.Register<SupplyDepot>("SupplyDepot").Base("GameActor");
  registry.Register<Wall>("Wall").Base("GameActor").Field("levels", &Wall::levels);
  registry.Register<NuclearLab>("NuclearLab").Base("GameActor");
  registry.Register<EngineeringBay>("EngineeringBay").Base("GameActor");
  registry.Register<Factory>("Factory").Base("GameActor");
  registry.Register<Starport>("Starport").Base("GameActor");
  registry.Register<Biotechnology>("Biotechnology").Base("GameActor");
}
