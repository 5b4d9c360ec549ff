/*
 * Makes the components of the game folder known to the registry by name. GameController alone
 * lists fields: the camera, base and music objects that a scene's template fills in. The other
 * four are registered without fields.
 */
#include "game/CoreComponents.h"

#include "actors/GameActor.h"
#include "game/GameController.h"
#include "game/GameEngine.h"
#include "game/Launcher.h"
#include "game/LobbyScene.h"
#include "game/WorldScene.h"
#include "engine/ComponentRegistry.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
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
