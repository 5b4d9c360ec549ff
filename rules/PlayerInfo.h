#pragma once
// Everything the player owns or has achieved in the running game: currencies and their caps,
// population and its cap, kills, the standing research buildings, the nuclear reload and every
// research record, plus a few process-wide flags. Windows listen to the observables; the rules
// write them directly. One instance lives for the whole run; StartGame resets it.
#include <array>
#include <functional>
#include <string>

#include "base/UpgradeType.h"
#include "base/Observable.h"
#include "base/GameManager.h"
#include "engine/Component.h"
#include "base/LanguageKey.h"
#include "rules/ResearchRecords.h"

class NuclearLab;
class EngineeringBay;
class Biotechnology;
class Starport;
class Factory;

class PlayerInfo : public engine::ComponentT<PlayerInfo, GameManager<PlayerInfo>> {
 public:
  // The nuclear strike's reload.
  struct TimerInfo {
    Observable<int> TimeSec{0};
    Observable<bool> IsDelay{false};
  };

  // One research upgrade.
  struct UpgradeInfo {
    Observable<int> TimeSec{0};       // whole seconds left of the running research
    Observable<bool> IsWait{false};   // a research is running
    Observable<int> Level{0};         // level reached
    Observable<bool> IsComplete{false};
    Observable<bool> IsClose{false};  // cannot be ordered now
    Observable<int> Money{0};         // energy price of the next level
  };

  PlayerInfo();

  // Resets the player for a new game (empty name) or for loading the named saved game, then
  // switches to the world scene. Records are replaced by new ones: listeners of the old
  // records are not carried over.
  void StartGame(const std::string& loadName);

  // The research record of a research type (WarriorInfo for Warrior); null for Repair.
  UpgradeInfo* GetUpgradeInfo(UpgradeType type);
  const UpgradeInfo* GetUpgradeInfo(UpgradeType type) const;

  // How the scene switch to the world is made; set by the engine's scene flow at boot.
  std::function<void()> ChangeToWorldScene;

  bool IsTestMode = true;
  int Version = 1;
  bool IsLodinag = false;
  int SpriteUpdateCount = 5;  // sprite changes skipped under load: a speed figure, not a rule
  Observable<LanguageKey> CurrLanguage;
  Observable<int> Kill{0};
  // A state never started holds what it always has (note the larger metal store); every game
  // begins with the balance tables' starting values, which StartGame gives it.
  Observable<int> Energy{2500};
  Observable<int> Metal{10000};
  Observable<int> Population{0};
  int Additionalcost = 0;
  Observable<int> MaxEnergy{5000};
  Observable<int> MaxMetal{10000};
  Observable<int> MaxPopulation{20};
  Observable<::NuclearLab*> NuclearLab{nullptr};
  TimerInfo NuclearTimer;
  Observable<::EngineeringBay*> EngineeringBay{nullptr};
  Observable<::Biotechnology*> Biotechnology{nullptr};
  Observable<::Starport*> Starport{nullptr};
  Observable<::Factory*> Factory{nullptr};
  // Every research record, indexed by UpgradeType; the named views below are the same records.
  std::array<UpgradeInfo, kUpgradeRecordCount> upgradeInfos;
  UpgradeInfo& NuclearPowerInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::NuclearPower)]; }
  UpgradeInfo& NuclearDelayInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::NuclearDelay)]; }
  UpgradeInfo& InfantryArmorInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::InfantryArmor)]; }
  UpgradeInfo& InfantryWeaponsInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::InfantryWeapons)]; }
  UpgradeInfo& MachineShipInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::MachineShop)]; }
  UpgradeInfo& PhysicsLabInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::PhysicsLab)]; }
  UpgradeInfo& DragonSkinInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::DragonSkin)]; }
  UpgradeInfo& BladeStormInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::BladeStorm)]; }
  UpgradeInfo& UltraBoostInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::UltraBoost)]; }
  UpgradeInfo& NemesisInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::Nemesis)]; }
  UpgradeInfo& WarriorInfo() { return upgradeInfos[UpgradeIndex(UpgradeType::Warrior)]; }
  std::string LoadGame;
};
