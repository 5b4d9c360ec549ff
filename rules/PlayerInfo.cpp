#include "rules/PlayerInfo.h"

#include "engine/Debug.h"
#include "rules/GameDatas.h"

PlayerInfo::PlayerInfo() : CurrLanguage(LanguageKey::English) {}

void PlayerInfo::StartGame(const std::string& loadName) {
  IsLodinag = true;
  IsTestMode = false;
  LoadGame = loadName;
  Additionalcost = 0;
  SpriteUpdateCount = 5;  // a speed figure, not a rule
  Kill.value(0);
  // Without readable tables the world's loading stops and says why: no second word here.
  std::string unread;
  const bool readable = GameDatas::HasTables() || GameDatas::LoadTables(unread);
  const BalanceTables::Start start = readable ? GameDatas::Tables().start : BalanceTables::Start{};
  Energy.value(start.energy);
  Metal.value(start.metal);
  Population.value(0);
  MaxEnergy.value(start.maxEnergy);
  MaxMetal.value(start.maxMetal);
  MaxPopulation.value(start.maxPopulation);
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
