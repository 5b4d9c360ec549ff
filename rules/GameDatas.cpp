#include "rules/GameDatas.h"

#include <array>

#include "rules/PlayerInfo.h"

namespace {

// A price that may depend on the actor's level: levels 1 and 2 have their own value, every
// other level the last one. Flat prices repeat the same number.
struct NamedPrice {
  std::string_view name;
  int level1;
  int level2;
  int other;
};

constexpr std::array<NamedPrice, 19> kRepairPrices{{
    {"Wall", 100, 200, 300},
    {"TurretT1", 700, 700, 700},
    {"TurretT1+", 1400, 1400, 1400},
    {"Turret", 2800, 2800, 2800},
    {"Goliath", 7000, 7000, 7000},
    {"Tank", 10000, 10000, 10000},
    {"Drone", 2800, 2800, 2800},
    {"Battleship", 28000, 28000, 28000},
    {"Supply Depot", 700, 700, 700},
    {"Energy Storage", 1400, 1400, 1400},
    {"Metal Storage", 1400, 1400, 1400},
    {"Energy", 10000, 15000, 20000},
    {"Radar", 4200, 4200, 4200},
    {"Engineering Bay", 30000, 30000, 30000},
    {"Nuclear laboratory", 35000, 35000, 35000},
    {"Factory", 40000, 40000, 40000},
    {"Biotechnology", 40000, 40000, 40000},
    {"Airport", 40000, 40000, 40000},
    {"Command Center", 80000, 80000, 80000},
}};

constexpr std::array<NamedPrice, 4> kUpgradePrices{{
    {"TurretT1", 500, 500, 500},
    {"Energy", 2500, 7500, 0},
    {"Wall", 150, 150, 0},
    {"Warrior", 5000, 5000, 5000},
}};

template <size_t N>
int LookUp(const std::array<NamedPrice, N>& table, std::string_view name, int level) {
  for (const NamedPrice& row : table) {
    if (row.name != name) continue;
    if (level == 1) return row.level1;
    if (level == 2) return row.level2;
    return row.other;
  }
  return 0;
}

// Research prices and durations by type number and level 0 to 4; later levels are 0.
constexpr int kResearchTypes = 12;
constexpr int kResearchLevels = 5;
using ResearchRow = std::array<int, kResearchLevels>;

constexpr std::array<ResearchRow, kResearchTypes> kResearchPrices{{
    {5000, 10000, 0, 0, 0},           // NuclearPower
    {5000, 15000, 0, 0, 0},           // NuclearDelay
    {5000, 10000, 15000, 30000, 60000},  // InfantryWeapons
    {5000, 10000, 15000, 30000, 60000},  // InfantryArmor
    {15000, 0, 0, 0, 0},              // MachineShop
    {30000, 0, 0, 0, 0},              // UltraBoost
    {40000, 0, 0, 0, 0},              // PhysicsLab
    {60000, 0, 0, 0, 0},              // Nemesis
    {15000, 0, 0, 0, 0},              // DragonSkin
    {30000, 0, 0, 0, 0},              // BladeStorm
    {0, 0, 0, 0, 0},                  // Warrior
    {0, 0, 0, 0, 0},                  // Repair
}};

constexpr std::array<ResearchRow, kResearchTypes> kResearchTimes{{
    {1800, 5400, 0, 0, 0},            // NuclearPower
    {1800, 5400, 0, 0, 0},            // NuclearDelay
    {900, 1800, 3600, 7200, 14400},   // InfantryWeapons
    {900, 1800, 3600, 7200, 14400},   // InfantryArmor
    {3600, 0, 0, 0, 0},               // MachineShop
    {7200, 0, 0, 0, 0},               // UltraBoost
    {10800, 0, 0, 0, 0},              // PhysicsLab
    {3600, 0, 0, 0, 0},               // Nemesis
    {3600, 0, 0, 0, 0},               // DragonSkin
    {7200, 0, 0, 0, 0},               // BladeStorm
    {0, 0, 0, 0, 0},                  // Warrior
    {0, 0, 0, 0, 0},                  // Repair
}};

int Research(const std::array<ResearchRow, kResearchTypes>& table, UpgradeType type, int level) {
  int t = static_cast<int>(type);
  if (t < 0 || t >= kResearchTypes || level < 0 || level >= kResearchLevels) return 0;
  return table[static_cast<size_t>(t)][static_cast<size_t>(level)];
}

// A value per level from `first` on; levels outside the row give `other`.
template <typename T, size_t N>
T ByLevel(const std::array<T, N>& row, int first, int level, T other) {
  int i = level - first;
  if (i < 0 || i >= static_cast<int>(N)) return other;
  return row[static_cast<size_t>(i)];
}

// The words of the upgrade time text, by language number (English = 0 ... Tiengviet = 14).
struct TimeWords {
  std::string_view prefix, day, hour, minute;
};

constexpr std::array<TimeWords, 15> kTimeWords{{
    {"Upgrade time : ", "d", "h", "m"},                 // English
    {"升级时间 : ", "天", "小时", "分钟"},               // ChinaSimplified
    {"升級時間 : ", "天", "小時", "分鐘"},               // ChinaTraditional
    {"Verbesserungsdauer : ", "d", "h", "m"},           // Deutsch
    {"アップグレード時期 : ", "日", "時間", "分"},        // Japanese
    {"Duración de la mejora : ", "d", "h", "m"},        // Espanol
    {"durée de I’amélioration : ", "j", "h", "min"},    // Francais
    {"Tempo para melhorar : ", "d", "h", "m"},          // Portugues
    {"Tempo miglior amento : ", "g", "h", "m"},         // Italiano
    {"Время улу чшения : ", "Д", "ч", "м"},             // Russian
    {"업그레이드 시간 : ", "일", "시간", "분"},          // Korean
    {"Waktu peningkatan : ", "h", "j", "m"},            // BahasaIndonesia
    {"Masa naik taraf : ", "h", "j", "m"},              // BahasaMelayu
    {"Yükseltme süresi : ", "g", "sa", "d"},            // Turkce
    {"Thời gian nâng cấp : ", "ng", "giờ", "ph"},       // Tiengviet
}};

int CurrentLanguage() { return static_cast<int>(PlayerInfo::Instance()->CurrLanguage.value()); }  // English = 0

std::string EnglishImmediately() {
  int language = CurrentLanguage();
  return language >= 0 && language < 15 ? "Immediately" : "";
}

}  // namespace

int GameDatas::RepairPrice(std::string_view name, int level) { return LookUp(kRepairPrices, name, level); }
int GameDatas::RepairPrice(const char* name, int level) { return name ? RepairPrice(std::string_view(name), level) : 0; }
int GameDatas::UpgadePrice(std::string_view name, int level) { return LookUp(kUpgradePrices, name, level); }
int GameDatas::UpgadePrice(const char* name, int level) { return name ? UpgadePrice(std::string_view(name), level) : 0; }
int GameDatas::NuclearPrice() { return 1000; }

int GameDatas::GetUpgradePrice(UpgradeType type, int level) { return Research(kResearchPrices, type, level); }
int GameDatas::GetUpgradeTime(UpgradeType type, int level) { return Research(kResearchTimes, type, level); }

std::string GameDatas::GetUpgradeTimeString(UpgradeType type, int level) {
  int language = CurrentLanguage();
  TimeWords words{};
  if (language >= 0 && language < static_cast<int>(kTimeWords.size())) words = kTimeWords[static_cast<size_t>(language)];

  std::string text(words.prefix);
  int t = GetUpgradeTime(type, level);
  if (t == 0) return text + (immediatelyWord ? immediatelyWord() : EnglishImmediately());

  int days = t / 86400;
  int hours = (t % 86400) / 3600;
  int minutes = (t % 3600) / 60;
  if (t >= 86400) text.append(std::to_string(days)).append(words.day).append(" ");
  if (hours >= 1) text.append(std::to_string(hours)).append(words.hour).append(" ");
  if (minutes >= 1) text.append(std::to_string(minutes)).append(words.minute);
  return text;
}

void GameDatas::SetImmediatelyWord(WordLookup lookup) { immediatelyWord = lookup; }

int GameDatas::LevelUpExp(int level) {
  return ByLevel(std::array<int, 5>{10000, 40000, 40000, 40000, 50000}, 1, level, 0);
}
float GameDatas::LevelPower(int level) {
  return ByLevel(std::array<float, 5>{1.0f, 0.8f, 0.6f, 0.5f, 0.4f}, 1, level, 0.0f);
}
float GameDatas::AttackPower(int level) {
  return ByLevel(std::array<float, 6>{1.0f, 1.15f, 1.3f, 1.45f, 1.6f, 1.75f}, 0, level, 1.0f);
}
int GameDatas::DefensePower(int level) {
  return ByLevel(std::array<int, 6>{0, 5, 10, 15, 20, 25}, 0, level, 0);
}

int GameDatas::WallHp(int level) { return ByLevel(std::array<int, 3>{5000, 10000, 15000}, 1, level, 0); }
int GameDatas::EnergyHp(int level) { return ByLevel(std::array<int, 3>{6000, 7000, 8000}, 1, level, 0); }
int GameDatas::EnergyProduction(int level) { return ByLevel(std::array<int, 3>{8, 10, 16}, 1, level, 0); }

int GameDatas::DamageRange(int level) { return ByLevel(std::array<int, 2>{2, 5}, 1, level, 0); }
int GameDatas::ProductionSpeed(int level) { return ByLevel(std::array<int, 2>{2, 5}, 1, level, 0); }

int GameDatas::RecoveryPower() { return 100; }
int GameDatas::AttackSpeed() { return 100; }
