/*
 * Runs the engine by hand, one input frame and one step at a time, until a scene is ready. ToLobby
 * and ToWorld each set a scene going, then share the same waiting loop.
 */
#include "game/GameBoot.h"

#include "game/GameEngine.h"
#include "game/Launcher.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "rules/PlayerInfo.h"

namespace {

// A loading that has not ended after this many frames never will (at 30 a second, 10 min).
constexpr int kMaxLoadingFrames = 18000;

}  // namespace

// Waits for whichever scene is current, so a scene change must have begun before the call. The
// check comes before the step: a scene already loaded costs no frame.
bool GameBoot::RunUntilSceneReady(float dt, std::string& error) {
  engine::Runtime& rt = engine::Runtime::Get();
  GameEngine* engineHost = GameEngine::Instance();
  for (int i = 0; i < kMaxLoadingFrames; ++i) {
    if (engineHost->SceneReady()) return true;
    if (GameScene* scene = engineHost->CurrScene(); scene && !scene->LoadingError().empty()) {
      error = scene->LoadingError();
      return false;
    }
    engine::Input::BeginFrame();
    rt.Step(dt);
  }
  error = "the loading did not end after " + std::to_string(kMaxLoadingFrames) + " frames";
  return false;
}

bool GameBoot::ToLobby(float dt, std::string& error) {
  // With a scene already current, nothing is launched or switched.
  if (!GameEngine::Exists() || !GameEngine::Instance()->CurrScene()) Launcher::Launch();
  return RunUntilSceneReady(dt, error);
}

bool GameBoot::ToWorld(const std::string& loadName, float dt, int& loadingFrames, std::string& error) {
  PlayerInfo::Instance()->StartGame(loadName);
  bool ok = RunUntilSceneReady(dt, error);
  loadingFrames = engine::Runtime::Get().frameCount();
  return ok;
}

bool GameBoot::StartWorld(const std::string& loadName, float dt, int& loadingFrames, std::string& error) {
  return ToLobby(dt, error) && ToWorld(loadName, dt, loadingFrames, error);
}
