/*
 * Resets the player's state and looks up research records by type; StartGame finishes the reset
 * before it calls ChangeToWorldScene, so code run by the switch already finds the new values and
 * LoadGame.
 */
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
  for (UpgradeInfo& record : upgradeInfos) record = UpgradeInfo{};

  if (ChangeToWorldScene)
    ChangeToWorldScene();
  else
    engine::Debug::LogWarning("PlayerInfo.StartGame: no scene switch is set up, the world is not entered");
}

// The check comes before the index, so Repair or a number cast from outside the enum gives null
// instead of a reach past the array.
PlayerInfo::UpgradeInfo* PlayerInfo::GetUpgradeInfo(UpgradeType type) {
  return HasUpgradeRecord(type) ? &upgradeInfos[UpgradeIndex(type)] : nullptr;
}

// Same lookup for a const player; keep the two in step.
const PlayerInfo::UpgradeInfo* PlayerInfo::GetUpgradeInfo(UpgradeType type) const {
  return HasUpgradeRecord(type) ? &upgradeInfos[UpgradeIndex(type)] : nullptr;
}
