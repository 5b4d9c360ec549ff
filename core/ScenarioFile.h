#pragma once
// Places actors of a scenario on the running world's grid: headless runs, scenario tests and
// benchmarks start from a list of actors instead of a played game.
#include <string>

#include <nlohmann/json.hpp>

class ScenarioFile {
 public:
  // Places actors from [{"template": "S_Infantry", "x": 1.0, "z": 0.5, "level": 1}, ...]
  // (world x and z) or with "tileX"/"tileY" instead. False with a message on bad input.
  static bool PlaceScenario(const nlohmann::json& list, std::string& error);
  static bool PlaceScenarioFile(const std::string& path, std::string& error);
};
