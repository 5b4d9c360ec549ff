#pragma once
// Starts a game without the lobby and without windows: resets the player state for a new
// game, loads the world's packs and scene and hands over to the game controller, as world
// loading does once its windows exist. Headless runs, scenario tests and benchmarks use it.
#include <string>

class DirectWorldStart {
 private:
  static bool Start(const std::string& loadName);

 public:
  // A new game in the world scene. False (logged) when packs or the scene cannot be had.
  static bool NewGame();
  // The saved game of that name in the world scene. False (logged) when it cannot be read.
  static bool LoadGame(const std::string& name);
};
