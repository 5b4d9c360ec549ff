/*
 * Ties the core component classes to the names by which templates and scenes refer to them.
 */
#include "core/CoreComponents.h"

#include "actors/GameActor.h"
#include "core/GameController.h"
#include "core/GameEngine.h"
#include "core/Launcher.h"
#include "core/LobbyScene.h"
#include "core/WorldScene.h"
#include "engine/ComponentRegistry.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  // Each string is the name used in the data and is separate from the member beside it: renaming
  // the member alone leaves templates working.
  registry.Register<GameController>("GameController")
      .Field("mainCamera", &GameController::mainCamera)
      .Field("commandCenter", &GameController::commandCenter)
      .Field("baseActors", &GameController::baseActors)
      .Field("bgm1", &GameController::bgm1)
      .Field("bgm2", &GameController::bgm2);
  registry.Register<GameEngine>("GameEngine");
  registry.Register<Launcher>("Launcher");
  registry.Register<LobbyScene>("LobbyScene");
  registry.Register<WorldScene>("WorldScene");
}
