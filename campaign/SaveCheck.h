#pragma once
// A saved game is outside input: a player downloads one, a tool edits one. Before any of its
// values reaches the game they are checked against what a game can reach. Each value out of
// range is logged in one line naming the save, the field and the value, and then clamped to
// its range, or its actor left out; nothing of a well-formed save can make a load hang, grow
// without bound, overflow or keep a nonsensical actor.
#include <string>
#include <string_view>

#include "campaign/GameSaveSystem.h"

class GameActor;
class WorldManager;

class SaveCheck {
 public:
  // A wave and its break take 310 s: wave 1000 comes after some 86 hours of play, and each
  // wave brings 90 zombies per stage. No game gets there; a stage past it is a damaged save.
  static constexpr int kMaxStage = 1000;
  // The longest interval between two zombies (the first wave's).
  static constexpr float kMaxSpawnTime = 2;
  // The most zombies a game can have counted: 90 a stage, up to the last stage.
  static constexpr int kMaxZombieCount = 90 * kMaxStage;

  // The values that need no world: counters, the wave spawner, the research records and the
  // actors' positions being numbers at all (an actor at no position is left out).
  static void CheckData(std::string_view saveName, GameSaveSystem::SaveData& data);

  // One saved actor, just taken from the pool for the entry: false (logged) when it may not
  // stand in the world at all: off the grid, dead, or a base actor, which the world scene
  // already has. Otherwise its level and hit points are brought into the kind's range.
  static bool CheckActor(std::string_view saveName, const GameSaveSystem::ActorInfo& info, const GameActor& actor,
                         const WorldManager* world, int& level, int& exp);
  // After Init at the checked level: the saved hit points, at most the kind's full ones.
  static int CheckHitPoints(std::string_view saveName, const GameSaveSystem::ActorInfo& info, int fullHitPoints);

  // Energy and metal beyond their caps, once the restored storages have set the caps.
  static void CheckCurrencies(std::string_view saveName);

  // The zombie kinds a game at that stage has drawn: 1 to 5, then one more per wave ended.
  static std::vector<int> KindsOfStage(int stage);

  // The one line a value out of range is logged with.
  static void Report(std::string_view saveName, const std::string& what);
};
