#pragma once
// The words and phrases of the interface that belong to no actor or research. The numbers
// are fixed; the texts are in the word table.
#include <array>
#include <cstdint>
#include <string_view>

enum class LocalizeKey : std::int32_t {
  DamagePerSecond = 0,
  NumberOfTargets = 1,
  Tile = 2,
  HitPoint = 3,
  Level = 4,
  Recovery = 5,
  Range = 6,
  AttackSpeed = 7,
  BladeStorm = 8,
  Nemesis = 9,
  Rechargetime = 10,
  Second = 11,
  InfantryWeapons = 12,
  InfantryArmor = 13,
  ProductionSpeed = 14,
  DamageRange = 15,
  Command = 16,
  Supply = 17,
  StorageCapacity = 18,
  ProductionRate = 19,
  Heal = 20,
  Immediately = 21,
  Restart = 22,
  Exit = 23,
  Overwrite = 24,   // a phrase with the save name inside
  SaveDelete = 25,  // a phrase with the save name inside
  LoadFailed = 26,  // a phrase with the save name inside
  SaveFailed = 27,  // a phrase with the save name inside
};

// The member names, indexed by number: the keys of the word table's entries.
inline constexpr std::array<std::string_view, 28> kLocalizeKeyNames = {
    "DamagePerSecond", "NumberOfTargets", "Tile",        "HitPoint",        "Level",
    "Recovery",        "Range",           "AttackSpeed", "BladeStorm",      "Nemesis",
    "Rechargetime",    "Second",          "InfantryWeapons", "InfantryArmor", "ProductionSpeed",
    "DamageRange",     "Command",         "Supply",      "StorageCapacity", "ProductionRate",
    "Heal",            "Immediately",     "Restart",     "Exit",            "Overwrite",
    "SaveDelete",      "LoadFailed",      "SaveFailed",
};
