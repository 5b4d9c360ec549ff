#pragma once
// Between the running game and a saved game: fills a save from the player state, the wave
// spawner, the research records and the actor pool, and puts a loaded save back into a new
// world in the order world loading restores it. Every value of the save is checked first
// (SaveCheck): what is out of range is logged and clamped, or its actor left out.
#include <string>

#include "campaign/GameSaveSystem.h"

class GameSaveState {
 public:
  // Lets GameSaveSystem::SaveGame read the running game and refuse an ended one.
  static void Install();
  // Why the running game may not be saved: its Command Center has fallen. Empty otherwise.
  static std::string Refusal();
  // A save of the running game as it is now; false when no world is running.
  static bool Capture(GameSaveSystem::SaveData& data);

  // Restores into the world just loaded: counters, then the spawner, then the ten research
  // records, then the actors in list order (a loading routine may place them a few a frame).
  static void RestoreCounters(const GameSaveSystem::SaveData& data);
  static void RestoreSpawner(const GameSaveSystem::SaveData& data);
  static void RestoreResearch(const GameSaveSystem::SaveData& data);
  // The actor placed for one saved entry, or nothing when its template cannot be had.
  static bool RestoreActor(const GameSaveSystem::ActorInfo& info);
  // Once every actor is placed: energy and metal held to the caps the restored storages set.
  static void RestoreFinished();
  // All of the above, at once.
  static void Restore(const GameSaveSystem::SaveData& data);
};
