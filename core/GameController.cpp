#include "core/GameController.h"

#include "engine/Runtime.h"

void GameController::Awake() { GameCtr = this; }

void GameController::OnDestroy() {
  if (GameCtr == this) GameCtr = nullptr;
}

void GameController::Init() {}

void GameController::Update() {
  // 1. The current state (player input).
  if (currGameState >= 0 && currGameState < static_cast<int>(states.size())) states[static_cast<size_t>(currGameState)]->Update();
  // 6. The battle-music timer.
  if (isBgmTime) {
    bgmTime -= engine::Time::deltaTime();
    if (bgmTime <= 0) Ceasefire();
  }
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
