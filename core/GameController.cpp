#include "core/GameController.h"

#include "actors/ActorManager.h"
#include "actors/CommandCenter.h"
#include "input/GameState.h"
#include "presentation/EffectManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "rules/PlayerInfo.h"
#include "rules/ZombieFactory.h"
#include "engine/Runtime.h"

void GameController::Awake() {
  GameCtr = this;
  SpriteManager::Instance()->InitAnimSet();
  // A world started without boot (a test start): the windows would be registered here; then
  // the base and the states are set up as Init does, once the rest of the scene has been
  // created (at the start of the first frame), since the base actors sit below this object.
  testStartPending = PlayerInfo::Instance()->IsTestMode;
}

void GameController::OnDestroy() {
  if (GameCtr == this) GameCtr = nullptr;
}

void GameController::Init() {
  testStartPending = false;
  // The windows InGame, HUD and HUDBar open here once the window framework exists.
  SetUpBaseAndStates();
}

void GameController::SetUpBaseAndStates() {
  if (baseActors) {
    // A copy: registering may move base actors around in the tree.
    std::vector<engine::GameObject*> children;
    for (engine::Transform* t : baseActors->transform().Children()) children.push_back(t->gameObject());
    for (engine::GameObject* child : children) ActorManager::Instance()->AddBaseActor(child);
  }
  // The player-input state, the controller's only state.
  if (states.empty()) states.push_back(gameObject()->AddComponent<GameState>());
  for (StateBase* state : states) state->Init(this);
}

void GameController::Update() {
  if (testStartPending) {
    testStartPending = false;
    SetUpBaseAndStates();
  }
  // 1. The current state (player input).
  if (currGameState >= 0 && currGameState < static_cast<int>(states.size()))
    states[static_cast<size_t>(currGameState)]->Update();
  // 2. Effects, projectiles and lasers.
  EffectManager::Instance()->UpdateEffects();
  // 3. Every active actor.
  ActorManager::Instance()->ActorUpdates();
  // 4. The wave spawner, until the game is lost.
  if (ZombieFactory::Instance && !IsGameOver()) ZombieFactory::Instance->MyUpdate();
  // 5. Sound slots.
  if (SoundManager::I()) SoundManager::I()->MyUpdate();
  // 6. The battle-music timer; an attack in step 3 of this frame has already reset it.
  if (isBgmTime) {
    bgmTime -= engine::Time::deltaTime();
    if (bgmTime <= 0) Ceasefire();
  }
}

bool GameController::IsGameOver() const {
  auto* cc = dynamic_cast<::CommandCenter*>(commandCenter);
  return cc && cc->HasFallen();
}

void GameController::Battle() {
  bgmTime = 3;
  if (!isBgmTime) {
    if (bgm1) bgm1->SetActive(false);
    if (bgm2) bgm2->SetActive(true);
    isBgmTime = true;
  }
}

void GameController::Ceasefire() {
  if (bgm2) bgm2->SetActive(false);
  if (bgm1) bgm1->SetActive(true);
  isBgmTime = false;
}

void GameController::ChangedState(eGameState newState) {
  if (currGameState >= 0 && currGameState < static_cast<int>(states.size()))
    states[static_cast<size_t>(currGameState)]->End(static_cast<std::uint8_t>(newState));
  currGameState = static_cast<std::uint8_t>(newState);
  if (currGameState < static_cast<int>(states.size())) states[static_cast<size_t>(currGameState)]->Start();
}
