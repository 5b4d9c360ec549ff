#pragma once
// What the running game held when it was last saved (or when it started): leaving a game that
// has changed since asks first. A change is anything a save would write differently, but the
// wave clock's running seconds, which move on every frame without the player doing anything.
#include <optional>

#include "campaign/GameSaveSystem.h"

class SaveBaseline {
 public:
  // The game as it stands now is what is kept (its start, a loaded game).
  static void Take();
  // This is what was just written.
  static void Set(GameSaveSystem::SaveData data);
  // Whether the running game differs from what is kept; true when nothing is kept.
  static bool Changed();
  static void Clear();
};
