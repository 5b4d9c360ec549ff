#pragma once
// Runs a game once the world scene is assembled: opens the main windows, registers the
// starting base, owns the controller states and drives each frame in a fixed order (input
// state, effects, actors, wave spawner, sound), then the battle-music timer.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/GameContext.h"
#include "base/StateBase.h"
#include "campaign/Autosave.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class GameActor;

class GameController : public engine::ComponentT<GameController> {
 public:
  enum class eGameState : std::uint8_t { GameState = 0 };

  // It runs while paused too: the player's input goes on, the world's steps wait.
  GameController() {
    wantsUpdate = true;
    runsWhilePaused = true;
  }

  // The controller of the running world; set when the component is created.
  static inline ContextPointer<GameController> GameCtr;

  void Init();
  // Keeps the battle music on for 3 more seconds (every attack a unit starts).
  void Battle();
  void Ceasefire();
  void ChangedState(eGameState newState);

  engine::GameObject* MainCamera() const { return mainCamera; }
  // The player's Command Center on the centre tile: the zombies' main target.
  GameActor* CommandCenter() const { return commandCenter; }
  // The Command Center has fallen: the game is lost and no more zombies come.
  bool IsGameOver() const;
  bool IsBgmTime() const { return isBgmTime; }
  float BgmTime() const { return bgmTime; }
  const std::vector<StateBase*>& States() const { return states; }
  int CurrGameState() const { return currGameState; }
  // The starting base has been registered (Init, or the first frame of a test start).
  bool BaseSetUp() const { return baseSetUp; }
  // This game's rolling autosave.
  const Autosave& Autosaves() const { return autosave; }
  Autosave& Autosaves() { return autosave; }

  // Scene data (set from the world scene's template).
  engine::GameObject* mainCamera = nullptr;
  GameActor* commandCenter = nullptr;
  engine::GameObject* baseActors = nullptr;
  engine::GameObject* bgm1 = nullptr;
  engine::GameObject* bgm2 = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetUpBaseAndStates();
  // Fills in the links through which lower folders reach this controller.
  void ConnectLinks();
  std::vector<StateBase*> states;
  int currGameState = 0;
  bool testStartPending = false;
  bool baseSetUp = false;
  Autosave autosave;
  bool isBgmTime = false;
  float bgmTime = 3;
};
