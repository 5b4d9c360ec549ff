#pragma once
// The game's balance numbers as one plain record: prices by actor name, research prices and
// durations, level curves, building values and the wave clock. They are written in the data
// file packs/rules/GameDatas.balance.json; the packer checks that file with FromJson and the
// game reads it back with the same function.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/UpgradeType.h"

struct BalanceTables {
  // A price that may depend on the actor's level: levels 1 and 2 have their own value, every
  // other level the last one.
  struct NamedPrice {
    std::string name;
    int level1 = 0;
    int level2 = 0;
    int other = 0;
  };
  static constexpr int kResearchTypes = 12;   // every UpgradeType
  static constexpr int kResearchLevels = 5;  // levels 0 to 4; later levels cost nothing
  using ResearchRow = std::array<int, kResearchLevels>;

  // The wave clock after the first wave, whose length is the spawner's starting clock.
  struct Waves {
    float waveLength = 0;
    float breakLength = 0;
    float firstSpawnInterval = 0;  // seconds between zombies in the first wave
    int firstKinds = 0;            // zombie kinds 1 to n can come in the first wave
  };

  // The shop's catalogue: one list of cards per tab, in card order.
  enum class ShopTab : int { Building = 0, Soldier = 1, Machine = 2 };
  static constexpr int kShopTabs = 3;
  // The research buildings a card can depend on.
  enum class Laboratory : int { None, NuclearLab, EngineeringBay, Biotechnology, Starport, Factory };
  struct ShopItem {
    std::string assetName;  // the template in the "sactors" pack
    int price = 0;          // soldiers: the base price, before what living soldiers add
    // One of a kind: the card counts it ("1/1", "0/1") and is locked while it stands.
    Laboratory unique = Laboratory::None;
    // Locked until this building stands and this research is complete.
    Laboratory needs = Laboratory::None;
    std::optional<UpgradeType> research;
  };

  std::array<std::vector<ShopItem>, kShopTabs> shop;
  std::vector<NamedPrice> repairPrices;
  std::vector<NamedPrice> upgradePrices;
  int nuclearPrice = 0;
  std::array<ResearchRow, kResearchTypes> researchPrices{};  // by UpgradeType
  std::array<ResearchRow, kResearchTypes> researchTimes{};
  std::array<int, 5> levelUpExp{};       // unit levels 1 to 5
  std::array<float, 5> levelPower{};     // unit levels 1 to 5
  std::array<float, 6> attackPower{};    // research levels 0 to 5
  std::array<int, 6> defensePower{};     // research levels 0 to 5
  std::array<int, 3> wallHp{};           // levels 1 to 3
  std::array<int, 3> energyHp{};         // levels 1 to 3
  std::array<int, 3> energyProduction{}; // levels 1 to 3
  std::array<int, 2> damageRange{};      // nuclear research levels 1 and 2
  std::array<int, 2> productionSpeed{};  // nuclear research levels 1 and 2
  int recoveryPower = 0;
  int attackSpeed = 0;
  Waves waves;

  // The tables of a parsed data file, or nothing with every problem found, each naming the
  // entry and what is wrong with it.
  static std::optional<BalanceTables> FromJson(const nlohmann::json& j, std::vector<std::string>& errors);
};
