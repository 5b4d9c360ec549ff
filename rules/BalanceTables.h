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
    float firstWaveLength = 0;     // the spawner's starting clock
    int kindsAhead = 0;            // after wave n, kinds up to n + 1 + kindsAhead can come
    float spawnRatePerStage = 0;   // zombies a second in wave n: n times this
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

  // What every new game starts with.
  struct Start {
    int energy = 0;
    int metal = 0;
    int maxEnergy = 0;
    int maxMetal = 0;
    int maxPopulation = 0;
  };
  // The warrior: its price surcharge and its blade storm.
  struct WarriorRules {
    int cost = 0;            // added to every infantry price while it lives
    int stormHp = 0;         // below these hit points the storm's clock runs
    float stormArming = 0;   // seconds below stormHp to arm the first storm
    float stormRearming = 0; // added for each next one
    int stormTurns = 0;      // repetitions of the spin
    int stormRings = 0;      // rings around the warrior each turn hits
    int regeneration = 0;    // hit points a second; doubled by DragonSkin
    float stormDamageShare = 0;  // of its attack power, dealt by each turn
  };
  // The command center's nuclear strike before research.
  struct NuclearRules {
    int damage = 0;
    int radius = 0;  // rings
    int reload = 0;  // seconds
  };
  // The battleship's guns and its Nemesis laser energy.
  struct BattleshipRules {
    float gunReload = 0;  // seconds between two shots of one gun
    float nemesisFull = 0;
    float nemesisCharge = 0;  // per second while not full
    float nemesisDrain = 0;   // per second and firing laser
    float laserHitInterval = 0;  // seconds between two hits of a laser
  };
  // What the storage buildings add to the player's caps.
  struct Caps {
    int energyStorage = 0;
    int metalStorage = 0;
    int supplyDepot = 0;
  };
  // How far a zombie looks for a player actor, and how often it looks while idle.
  struct ZombieRules {
    int watchRange = 0;             // rings
    float idleSearchInterval = 0;   // seconds
    float hpFactor = 0;             // times the template's hit points
  };
  // Seconds between two searches of an idle unit, by kind ("pawn": every other kind).
  struct SearchIntervals {
    float pawn = 0;
    float gunner = 0;
    float flammer = 0;
    float medic = 0;   // for a patient
    float miner = 0;   // for a mine next to it
    float battleship = 0;
  };
  struct Experience {
    int hit = 0;   // a soldier's successful hit
    int heal = 0;  // a medic's heal
  };
  struct TankRules {
    int blastRange = 0;  // rings of the shell's blast: 2 is the target's tile and its neighbours
    int blastDamage = 0;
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
  Start start;
  WarriorRules warrior;
  NuclearRules nuclear;
  BattleshipRules battleship;
  Caps caps;
  ZombieRules zombie;
  Experience experience;
  SearchIntervals searchIntervals;
  TankRules tank;
  int gunnerMaxTargets = 0;   // enemies one gunner's shot hits at most
  int flameTiles = 0;         // tiles a flame reaches
  float turretFireAngle = 0;  // degrees a turret's head may be off its target when it fires
  float energyPeriod = 0;                 // seconds between two yields of a power plant
  std::array<float, 5> officerBonus{};    // officer's share of its attack added, by weapons research 0 to 4
  std::array<float, 4> officerBuff{};     // officer buff's speed-up, by its level 0 to 3

  // The tables of a parsed data file, or nothing with every problem found, each naming the
  // entry and what is wrong with it.
  static std::optional<BalanceTables> FromJson(const nlohmann::json& j, std::vector<std::string>& errors);
};
