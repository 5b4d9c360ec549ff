#pragma once
// What a finished game achieved: the waves it held, how long it lasted and its kills. The best
// of them is the one that held the most waves; of those, the one with the most kills, then
// the shortest.
#include <nlohmann/json.hpp>

struct GameRecord {
  int waves = 0;
  int seconds = 0;
  int kills = 0;

  bool operator==(const GameRecord&) const = default;
  // Whether this game is better than the other.
  bool Beats(const GameRecord& other) const;
  nlohmann::json ToJson() const;
  // The record a JSON object holds; false when it is not one ({"waves", "seconds", "kills"},
  // each a whole number from 0).
  static bool FromJson(const nlohmann::json& j, GameRecord& record);
};
