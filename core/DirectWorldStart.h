#pragma once
// Starts a game without the lobby and without windows: resets the player state for a new
// game, loads the world's packs and scene and hands over to the game controller, as world
// loading does once its windows exist. Headless runs, scenario tests and benchmarks use it.
#include <string>

#include <nlohmann/json.hpp>

class DirectWorldStart {
 private:
  static bool Start(const std::string& loadName);

 public:
  // A new game in the world scene. False (logged) when packs or the scene cannot be had.
  static bool NewGame();
  // The saved game of that name in the world scene. False (logged) when it cannot be read.
  static bool LoadGame(const std::string& name);
  // Places actors from [{"template": "S_Marine", "x": 1.0, "z": 0.5, "level": 1}, ...]
  // (world x and z) or with "tileX"/"tileY" instead. False with a message on bad input.
  static bool PlaceScenario(const nlohmann::json& list, std::string& error);
  static bool PlaceScenarioFile(const std::string& path, std::string& error);
  // The state of the running game, for reports and checks.
  static nlohmann::json Summary();
};
