#include "rules/PlayerInfo.h"

#include "engine/Debug.h"

PlayerInfo::PlayerInfo() : CurrLanguage(LanguageKey::English) {}

void PlayerInfo::StartGame(const std::string& loadName) {
  IsLodinag = true;
  IsTestMode = false;
  LoadGame = loadName;
  Additionalcost = 0;
  SpriteUpdateCount = 5;
  Kill.value(0);
  Energy.value(2500);
  Metal.value(2500);
  Population.value(0);
  MaxEnergy.value(5000);
  MaxMetal.value(5000);
  MaxPopulation.value(20);
  NuclearLab.value(nullptr);
  EngineeringBay.value(nullptr);
  Biotechnology.value(nullptr);
  Starport.value(nullptr);
  Factory.value(nullptr);
  // New records: whoever listened to the old ones hears nothing from these.
  NuclearTimer = TimerInfo{};
  for (UpgradeInfo* record : {&NuclearPowerInfo, &NuclearDelayInfo, &InfantryArmorInfo, &InfantryWeaponsInfo,
                              &MachineShipInfo, &PhysicsLabInfo, &DragonSkinInfo, &BladeStormInfo, &UltraBoostInfo,
                              &NemesisInfo, &WarriorInfo})
    *record = UpgradeInfo{};

  if (ChangeToWorldScene)
    ChangeToWorldScene();
  else
    engine::Debug::LogWarning("PlayerInfo.StartGame: no scene switch is set up, the world is not entered");
}

PlayerInfo::UpgradeInfo* PlayerInfo::GetUpgradeInfo(UpgradeType type) {
  switch (type) {
    case UpgradeType::NuclearPower: return &NuclearPowerInfo;
    case UpgradeType::NuclearDelay: return &NuclearDelayInfo;
    case UpgradeType::InfantryWeapons: return &InfantryWeaponsInfo;
    case UpgradeType::InfantryArmor: return &InfantryArmorInfo;
    case UpgradeType::MachineShop: return &MachineShipInfo;
    case UpgradeType::UltraBoost: return &UltraBoostInfo;
    case UpgradeType::PhysicsLab: return &PhysicsLabInfo;
    case UpgradeType::Nemesis: return &NemesisInfo;
    case UpgradeType::DragonSkin: return &DragonSkinInfo;
    case UpgradeType::BladeStorm: return &BladeStormInfo;
    case UpgradeType::Warrior: return &WarriorInfo;
    case UpgradeType::Repair:
    default: return nullptr;
  }
}
