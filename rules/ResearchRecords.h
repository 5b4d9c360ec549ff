#pragma once
// The research records the player state keeps, one per UpgradeType from NuclearPower to
// Warrior, and the order and names under which saved games carry them. This one table serves
// the player state, the save layout, saving and restoring: a record is reached by its type.
#include <array>
#include <cstddef>

#include "base/UpgradeType.h"

struct ResearchRecord {
  UpgradeType type;
  const char* name;  // the record's name in the player state and in saved games
};

// Records indexed by UpgradeType: every type up to Warrior has one; Repair has none.
inline constexpr std::size_t kUpgradeRecordCount = static_cast<std::size_t>(UpgradeType::Warrior) + 1;

constexpr bool HasUpgradeRecord(UpgradeType type) {
  return static_cast<std::size_t>(type) < kUpgradeRecordCount && static_cast<int>(type) >= 0;
}
constexpr std::size_t UpgradeIndex(UpgradeType type) { return static_cast<std::size_t>(type); }

// In the order a saved game lists them. The first ten are the researches a save carries and
// a load puts back; the warrior record is written fresh and never read back.
inline constexpr std::array<ResearchRecord, kUpgradeRecordCount> kResearchRecords{{
    {UpgradeType::NuclearPower, "NuclearPowerInfo"},
    {UpgradeType::NuclearDelay, "NuclearDelayInfo"},
    {UpgradeType::InfantryArmor, "InfantryArmorInfo"},
    {UpgradeType::InfantryWeapons, "InfantryWeaponsInfo"},
    {UpgradeType::MachineShop, "MachineShipInfo"},
    {UpgradeType::PhysicsLab, "PhysicsLabInfo"},
    {UpgradeType::DragonSkin, "DragonSkinInfo"},
    {UpgradeType::BladeStorm, "BladeStormInfo"},
    {UpgradeType::UltraBoost, "UltraBoostInfo"},
    {UpgradeType::Nemesis, "NemesisInfo"},
    {UpgradeType::Warrior, "WarriorInfo"},
}};
inline constexpr std::size_t kSavedResearchCount = 10;
