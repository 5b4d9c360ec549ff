#pragma once
// Explanations of actor kinds (by English actor name) and the names and explanations of the
// researches, in the current language at the moment of the call. Never fails: an unknown
// name or Repair gives the empty string.
#include <string>

#include "base/UpgradeType.h"

class LTExplanation {
 public:
  static std::string ActorExplanation(const std::string& englishName);
  static std::string UpgradeName(UpgradeType type);
  static std::string UpgradeExplanation(UpgradeType type);
};
