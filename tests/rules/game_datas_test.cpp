/*
 * Pins the price, time and level curves of GameDatas row by row, including names, levels and type
 * numbers outside its tables. The table tests are plain calls with no engine behind them. The time
 * text depends on two pieces of shared state, the current language in the PlayerInfo singleton and
 * a replaceable word for "immediately", so those tests run on a fixture that puts the word back
 * around each test. A change to a game balance number has to be made here as well.
 */
#include <string>

#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "support/EngineTest.h"

using U = UpgradeType;

// Shared by the repair and in-place upgrade tests. The name may be null, and the failure messages
// then print the word null in its place.
struct NamedCase {
  const char* name;
  int level;
  int price;
};

TEST(GameDatas, RepairPrices) {
  // Levels 1 and 2 have their own price where a building has levels, and other levels, even 0,
  // fall to the last one: Wall 7 and Wall 0 both cost 300.
  const NamedCase cases[] = {
      {"Wall", 1, 100},          {"Wall", 2, 200},           {"Wall", 3, 300},
      {"Wall", 7, 300},          {"Wall", 0, 300},           {"Energy", 1, 10000},
      {"Energy", 2, 15000},      {"Energy", 0, 20000},       {"TurretT1", 4, 700},
      {"TurretT1+", 1, 1400},    {"Turret", 1, 2800},        {"Goliath", 1, 7000},
      {"Tank", 2, 10000},        {"Drone", 1, 2800},         {"Battleship", 1, 28000},
      {"Supply Depot", 1, 700},  {"Energy Storage", 1, 1400}, {"Metal Storage", 1, 1400},
      {"Radar", 1, 4200},        {"Engineering Bay", 1, 30000}, {"Nuclear laboratory", 1, 35000},
      {"Factory", 1, 40000},     {"Biotechnology", 1, 40000}, {"Airport", 1, 40000},
      {"Command Center", 1, 80000},
      // Not repaired, and names matched exactly.
      {"Soldier", 1, 0},         {"wall", 1, 0},             {"Supply  Depot", 1, 0},
      {"", 1, 0},                {nullptr, 1, 0},
  };
  for (const NamedCase& c : cases)
    EXPECT_EQ(GameDatas::RepairPrice(c.name, c.level), c.price) << (c.name ? c.name : "null") << " " << c.level;
  // The name may also come as a std::string. Level 1 gives the same 10000 as level 2 in the table,
  // so a Tank's price does not follow these levels.
  EXPECT_EQ(GameDatas::RepairPrice(std::string("Tank"), 1), 10000);
}

TEST(GameDatas, InPlaceUpgradePrices) {
  // Unlike repair prices, a level past the last upgrade gives 0 and not the last price: Wall 3
  // costs 300 to repair but 0 to upgrade. TurretT1 ignores the level, so 9 still gives 500.
  const NamedCase cases[] = {
      {"TurretT1", 1, 500}, {"TurretT1", 9, 500}, {"Energy", 1, 2500}, {"Energy", 2, 7500},
      {"Energy", 3, 0},     {"Wall", 1, 150},     {"Wall", 2, 150},    {"Wall", 3, 0},
      {"Warrior", 0, 5000}, {"Turret", 1, 0},     {nullptr, 1, 0},
  };
  for (const NamedCase& c : cases)
    EXPECT_EQ(GameDatas::UpgadePrice(c.name, c.level), c.price) << (c.name ? c.name : "null") << " " << c.level;
  EXPECT_EQ(GameDatas::NuclearPrice(), 1000);
}

TEST(GameDatas, ResearchPricesAndTimes) {
  // Both arrays are indexed by the level passed in, and a 0 means there is nothing to research
  // from that level. Times are in seconds: NuclearPower at level 1 takes 5400, which the text test
  // below reads as 1h 30m.
  struct Case {
    U type;
    int prices[5];
    int times[5];
  };
  const Case cases[] = {
      {U::NuclearPower, {5000, 10000, 0, 0, 0}, {1800, 5400, 0, 0, 0}},
      {U::NuclearDelay, {5000, 15000, 0, 0, 0}, {1800, 5400, 0, 0, 0}},
      {U::InfantryWeapons, {5000, 10000, 15000, 30000, 60000}, {900, 1800, 3600, 7200, 14400}},
      {U::InfantryArmor, {5000, 10000, 15000, 30000, 60000}, {900, 1800, 3600, 7200, 14400}},
      {U::MachineShop, {15000, 0, 0, 0, 0}, {3600, 0, 0, 0, 0}},
      {U::UltraBoost, {30000, 0, 0, 0, 0}, {7200, 0, 0, 0, 0}},
      {U::PhysicsLab, {40000, 0, 0, 0, 0}, {10800, 0, 0, 0, 0}},
      {U::Nemesis, {60000, 0, 0, 0, 0}, {3600, 0, 0, 0, 0}},
      {U::DragonSkin, {15000, 0, 0, 0, 0}, {3600, 0, 0, 0, 0}},
      {U::BladeStorm, {30000, 0, 0, 0, 0}, {7200, 0, 0, 0, 0}},
      {U::Warrior, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
      {U::Repair, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int level = 0; level < 5; ++level) {
      EXPECT_EQ(GameDatas::GetUpgradePrice(c.type, level), c.prices[level]) << static_cast<int>(c.type) << " " << level;
      EXPECT_EQ(GameDatas::GetUpgradeTime(c.type, level), c.times[level]) << static_cast<int>(c.type) << " " << level;
    }
    // One below the first index, one past the last and one far beyond, each of which must give 0
    // for types with full tables too.
    for (int level : {-1, 5, 100}) {
      EXPECT_EQ(GameDatas::GetUpgradePrice(c.type, level), 0);
      EXPECT_EQ(GameDatas::GetUpgradeTime(c.type, level), 0);
    }
  }
  // A type number outside the enumeration (a damaged save) gives nothing, not a stray read.
  EXPECT_EQ(GameDatas::GetUpgradePrice(static_cast<U>(12), 0), 0);
  // The same guard on the low side, where a negative number would index before the start of a
  // table.
  EXPECT_EQ(GameDatas::GetUpgradeTime(static_cast<U>(-1), 0), 0);
}

TEST(GameDatas, LevelCurves) {
  struct Case {
    int level;
    int exp;
    float power;
    float attack;
    int defense;
  };
  // Attack grows by 0.15 a level and defense by 5, so level 3 gives 1.45 and 15. Outside 1 to 5
  // the attack factor is 1, which leaves a multiplied value as it is, and the rest are 0.
  const Case cases[] = {
      {-1, 0, 0.0f, 1.0f, 0},   {0, 0, 0.0f, 1.0f, 0},      {1, 10000, 1.0f, 1.15f, 5},
      {2, 40000, 0.8f, 1.3f, 10}, {3, 40000, 0.6f, 1.45f, 15}, {4, 40000, 0.5f, 1.6f, 20},
      {5, 50000, 0.4f, 1.75f, 25}, {6, 0, 0.0f, 1.0f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameDatas::LevelUpExp(c.level), c.exp) << c.level;
    // The floats are compared exactly, here and for attack, so a result that differs from the
    // literal in its last bit fails.
    EXPECT_EQ(GameDatas::LevelPower(c.level), c.power) << c.level;
    EXPECT_EQ(GameDatas::AttackPower(c.level), c.attack) << c.level;
    EXPECT_EQ(GameDatas::DefensePower(c.level), c.defense) << c.level;
  }
}

TEST(GameDatas, BuildingAndNuclearCurves) {
  struct Case {
    int level;
    int wall, energyHp, production, range, speed;
  };
  // Range and speed have values for levels 1 and 2 alone, while walls, energy and production go up
  // to level 3.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},          {1, 5000, 6000, 8, 2, 2}, {2, 10000, 7000, 10, 5, 5},
      {3, 15000, 8000, 16, 0, 0},  {4, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameDatas::WallHp(c.level), c.wall) << c.level;
    EXPECT_EQ(GameDatas::EnergyHp(c.level), c.energyHp) << c.level;
    EXPECT_EQ(GameDatas::EnergyProduction(c.level), c.production) << c.level;
    EXPECT_EQ(GameDatas::DamageRange(c.level), c.range) << c.level;
    EXPECT_EQ(GameDatas::ProductionSpeed(c.level), c.speed) << c.level;
  }
  EXPECT_EQ(GameDatas::RecoveryPower(), 100);
  EXPECT_EQ(GameDatas::AttackSpeed(), 100);
}

// The replacement word is static state in GameDatas, so it is cleared before each test and again
// after it; otherwise a word set by one test would show up in the next.
class GameDatasTimeText : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameDatas::SetImmediatelyWord(nullptr);
  }
  void TearDown() override {
    GameDatas::SetImmediatelyWord(nullptr);
    EngineTest::TearDown();
  }
  static void Language(LanguageKey key) { PlayerInfo::Instance()->CurrLanguage.value(key); }
};

TEST_F(GameDatasTimeText, FormatsDaysHoursAndMinutesWithoutSeconds) {
  struct Case {
    LanguageKey language;
    U type;
    int level;
    std::string text;
  };
  // A part that is zero is left out, but the space after the hours stays: 14400 seconds give "4h "
  // with a trailing blank. With no language both label and units are empty, so 1800 seconds leave
  // a bare "30".
  const Case cases[] = {
      {LanguageKey::English, U::InfantryWeapons, 0, "Upgrade time : 15m"},
      {LanguageKey::English, U::NuclearPower, 1, "Upgrade time : 1h 30m"},
      {LanguageKey::English, U::InfantryArmor, 4, "Upgrade time : 4h "},
      {LanguageKey::English, U::PhysicsLab, 0, "Upgrade time : 3h "},
      {LanguageKey::Korean, U::NuclearDelay, 1, "업그레이드 시간 : 1시간 30분"},
      {LanguageKey::Francais, U::InfantryWeapons, 0, "durée de I’amélioration : 15min"},
      {LanguageKey::Turkce, U::NuclearPower, 1, "Yükseltme süresi : 1sa 30d"},
      {LanguageKey::None, U::InfantryArmor, 1, "30"},
  };
  for (const Case& c : cases) {
    Language(c.language);
    EXPECT_EQ(GameDatas::GetUpgradeTimeString(c.type, c.level), c.text);
  }
}

TEST_F(GameDatasTimeText, NoTimeReadsImmediately) {
  // MachineShop has a single step, so its time at level 1 is 0 and the word replaces the number.
  // With no word set it stays English even behind the German label.
  EXPECT_EQ(GameDatas::GetUpgradeTimeString(U::MachineShop, 1), "Upgrade time : Immediately");
  Language(LanguageKey::Deutsch);
  EXPECT_EQ(GameDatas::GetUpgradeTimeString(U::Warrior, 0), "Verbesserungsdauer : Immediately");
  Language(LanguageKey::None);
  EXPECT_EQ(GameDatas::GetUpgradeTimeString(U::Repair, 0), "");

  // With the text tables wired in, their word is used.
  GameDatas::SetImmediatelyWord([] { return std::string("Sofort"); });
  // The language was None, which yields an empty text, so it must be set again before the new word
  // can be seen.
  Language(LanguageKey::Deutsch);
  EXPECT_EQ(GameDatas::GetUpgradeTimeString(U::MachineShop, 1), "Verbesserungsdauer : Sofort");
}
