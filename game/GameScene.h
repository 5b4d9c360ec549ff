#pragma once
// The base of the scene components. They sit, disabled, on the engine's persistent object
// and only host their loading routines.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class GameScene : public engine::Component {
 public:
  // Builds the scene; the base only waits one frame.
  virtual engine::Routine LoadingStart();
  // Throws the running scene's content away: windows, then effects, then actors.
  virtual void LeaveScene();
  // Loads scene sceneName of pack bundleName in place of the current scene.
  engine::Routine SceneLoading(std::string bundleName, std::string sceneName);

  const std::string& SceneName() const { return sceneName; }
  // The loading routine has run to its end (the scene is playable).
  bool IsLoaded() const { return loaded; }
  // The engine's frame count when the loading ended (the frames it took since the launch).
  int LoadedAtFrame() const { return loadedAtFrame; }
  // The engine's clock when the loading ended.
  double LoadedAtTime() const { return loadedAtTime; }
  // Why the last loading stopped, or empty.
  const std::string& LoadingError() const { return loadingError; }

 protected:
  GameScene() { runsWhilePaused = true; }
  GameScene(const GameScene&) = default;
  // Starts a loading: not loaded, no error.
  void BeginLoading();
  // Stops a loading that cannot go on: shown on the loading window, and logged unless the
  // cause has logged its own line already.
  void FailLoading(const std::string& message, bool logged = false);
  // The loading has run to its end.
  void FinishLoading();

 private:
  bool loaded = false;
  int loadedAtFrame = 0;
  double loadedAtTime = 0;
  std::string sceneName;
  std::string loadingError;
};
