#pragma once
// The state of the running game as one JSON object, for the headless report and for checks.
#include <nlohmann/json.hpp>

class WorldSummary {
 public:
  static nlohmann::json Report();
};
