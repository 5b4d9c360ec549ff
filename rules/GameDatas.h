#pragma once
// Every price, duration, hit-point value, production rate and level curve of the game, as
// pure functions of an actor's English name, a research type or a level. The numbers are the
// balance tables of the "rules" pack, read once on first use; the functions are static so
// rules may call them with or without the singleton at hand.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "base/UpgradeType.h"
#include "rules/BalanceTables.h"
#include "base/GameManager.h"
#include "engine/Component.h"

class GameDatas : public engine::ComponentT<GameDatas, GameManager<GameDatas>> {
 public:
  // The pack and entry the tables are read from.
  static constexpr const char* kPack = "rules";
  static constexpr const char* kEntry = "GameDatas";

  // The tables in use. Read from the pack on first use; when they cannot be read, the reason
  // is logged once and every value is 0.
  static const BalanceTables& Tables();
  // Reads the tables from the loaded (or loadable) "rules" pack; false with the reason.
  static bool LoadTables(std::string& error);
  // Whether the tables have been read.
  static bool HasTables() { return Held() != nullptr; }
  // Reads the tables from the bytes of the pack entry; false with the reason.
  static bool LoadTables(const std::vector<std::uint8_t>& bytes, std::string& error);

  // Full repair price (metal) of an actor by its English name; 0 for names not repaired.
  static int RepairPrice(std::string_view name, int level);
  static int RepairPrice(const char* name, int level);
  // Price of raising an actor in place to the next level (metal), or of converting a
  // soldier into a warrior ("Warrior", energy); 0 when there is no such upgrade.
  static int UpgadePrice(std::string_view name, int level);
  static int UpgadePrice(const char* name, int level);
  // Energy price of one nuclear strike.
  static int NuclearPrice();

  // Research: the price (energy) and duration (seconds) of going from `level` to level + 1.
  static int GetUpgradePrice(UpgradeType type, int level);
  static int GetUpgradeTime(UpgradeType type, int level);
  // The research duration as text in the player's current language.
  static std::string GetUpgradeTimeString(UpgradeType type, int level);

  // Infantry level curves (unit level 1 to 5).
  static int LevelUpExp(int level);
  static float LevelPower(int level);
  // Infantry research curves (research level 0 to 5).
  static float AttackPower(int level);
  static int DefensePower(int level);

  // Buildings by level (1 to 3).
  static int WallHp(int level);
  static int EnergyHp(int level);
  static int EnergyProduction(int level);

  // Nuclear research effects (research level 1 or 2).
  static int DamageRange(int level);
  static int ProductionSpeed(int level);

  // Figures the upgrade window shows.
  static int RecoveryPower();
  static int AttackSpeed();

  // The word for "immediately" in the current language. Until the text tables are wired in
  // (SetImmediatelyWord), the English word stands in for every language, which is the
  // tables' own fallback, and a language outside the fifteen gives the empty string.
  using WordLookup = std::string (*)();
  static void SetImmediatelyWord(WordLookup lookup);

  // The tables this game has read (null before), so that a fresh game context can be given
  // the same ones without reading them again.
  static std::shared_ptr<const BalanceTables> SharedTables();
  static void UseTables(std::shared_ptr<const BalanceTables> shared);

 private:
  // Wiring set once when the text tables register, the same for every game.
  static inline WordLookup immediatelyWord = nullptr;
  // The tables of this game, held by the game context; shared, as they never change once read.
  static std::shared_ptr<const BalanceTables>& Held();
};
