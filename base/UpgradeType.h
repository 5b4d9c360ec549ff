#pragma once
// The researches, the warrior conversion and the repair command.
#include <cstdint>

enum class UpgradeType : std::int32_t {
  NuclearPower = 0,
  NuclearDelay = 1,
  InfantryWeapons = 2,
  InfantryArmor = 3,
  MachineShop = 4,
  UltraBoost = 5,
  PhysicsLab = 6,
  Nemesis = 7,
  DragonSkin = 8,
  BladeStorm = 9,
  Warrior = 10,
  Repair = 11,
};
