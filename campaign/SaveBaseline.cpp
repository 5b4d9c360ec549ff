#include "campaign/SaveBaseline.h"

#include <utility>

#include "campaign/GameSaveState.h"

namespace {

std::optional<GameSaveSystem::SaveData>& Kept() {
  static std::optional<GameSaveSystem::SaveData> kept;
  return kept;
}

// The clock's seconds left and the time gathered toward the next zombie move every frame.
GameSaveSystem::SaveData WithoutClock(GameSaveSystem::SaveData data) {
  data.timer = 0;
  data.currSpawnTime = 0;
  return data;
}

}  // namespace

void SaveBaseline::Take() {
  GameSaveSystem::SaveData data;
  if (GameSaveState::Capture(data)) Set(std::move(data));
  else Clear();
}

void SaveBaseline::Set(GameSaveSystem::SaveData data) { Kept() = WithoutClock(std::move(data)); }

bool SaveBaseline::Changed() {
  if (!Kept()) return true;
  GameSaveSystem::SaveData now;
  if (!GameSaveState::Capture(now)) return false;  // no game runs: nothing to lose
  return WithoutClock(std::move(now)) != *Kept();
}

void SaveBaseline::Clear() { Kept().reset(); }
