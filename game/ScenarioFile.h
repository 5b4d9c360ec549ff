#pragma once
// Places actors of a scenario on the running world's grid: headless runs, scenario tests and
// benchmarks start from a list of actors instead of a played game.
//
//   [{"template": "S_Infantry", "tileX": 52, "tileY": 50, "level": 1},
//    {"template": "S_Mine", "worldX": -1.5, "worldZ": 2.0}]
//
// An entry stands on a tile (column "tileX", row "tileY") or at a world position on the
// ground ("worldX", "worldZ"; tile (50, 50) is the world origin, a tile is 0.5 wide). Its
// level, 1 unless given, must be one its template has a look for; its footprint must lie on
// the grid on tiles nothing else holds; the base has one Command Center only. "hp" starts
// it damaged, with that many hit points (1 up to its full hit points). An entry of the Command
// Center's template with "hp" and no position damages the base's own Command Center.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class GameActor;

class ScenarioFile {
 public:
  struct Entry {
    std::string templateName;
    bool onTile = true;  // tileX/tileY given, else worldX/worldZ
    int tileX = 0;
    int tileY = 0;
    float worldX = 0;
    float worldZ = 0;
    int level = 1;
    int hp = 0;  // hit points to start with (a damaged actor); 0 for full
    bool baseCenter = false;  // hp alone: the base's own Command Center
  };

  // The entries of a scenario, checked for their form (fields, types, ranges) only. Nothing,
  // with a message naming the entry and what is wrong, on bad input.
  static std::optional<std::vector<Entry>> Read(const nlohmann::json& list, std::string& error);
  // The same from a file; the message names the file.
  static std::optional<std::vector<Entry>> ReadFile(const std::string& path, std::string& error);

  // Checks every entry against its template and the running world, then places them all.
  // On any error nothing is placed.
  static bool Place(const std::vector<Entry>& entries, std::string& error);
  static bool PlaceScenario(const nlohmann::json& list, std::string& error);

  // The highest level a template has a look for: its sprite animations' levels, or its
  // "Level1", "Level2", ... models; 1 when it has neither.
  static int TemplateMaxLevel(const GameActor& actor);
};
