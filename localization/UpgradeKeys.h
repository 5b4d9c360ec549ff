#pragma once
// The names of the research upgrades as the text tables key them, indexed by UpgradeType.
// Repair is no research: it has neither a name nor an explanation.
#include <array>
#include <optional>
#include <string_view>

#include "base/UpgradeType.h"

inline constexpr std::array<std::string_view, 11> kResearchKeyNames = {
    "NuclearPower", "NuclearDelay", "InfantryWeapons", "InfantryArmor", "MachineShop", "UltraBoost",
    "PhysicsLab",   "Nemesis",      "DragonSkin",      "BladeStorm",    "Warrior",
};

// The table key of a research; nothing for Repair and numbers outside the enumeration.
inline std::optional<std::string_view> ResearchKeyName(UpgradeType type) {
  const auto i = static_cast<std::int32_t>(type);
  if (i < 0 || i >= static_cast<std::int32_t>(kResearchKeyNames.size())) return std::nullopt;
  return kResearchKeyNames[static_cast<size_t>(i)];
}
