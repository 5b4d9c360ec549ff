// The balance tables through the game's look-ups: what each look-up answers, and the shape a
// playable game needs of the tables (prices rise with level, every research has a time for
// each level it costs something, caps hold the starting values, every card names a template).
// The numbers themselves live in the data file only.
#include <algorithm>
#include <string>

#include "engine/AssetPacks.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"

using U = UpgradeType;

namespace {

const BalanceTables& T() { return GameDatas::Tables(); }

// Each value at least the one before it.
template <typename Row>
bool Rising(const Row& row) {
  return std::is_sorted(std::begin(row), std::end(row));
}

}  // namespace

TEST(GameDatas, NamedPricesByLevelAndExactName) {
  using Look = int (*)(const char*, int);
  for (auto [table, look] : {std::pair<const std::vector<BalanceTables::NamedPrice>*, Look>{&T().repairPrices, &GameDatas::RepairPrice},
                             std::pair<const std::vector<BalanceTables::NamedPrice>*, Look>{&T().upgradePrices, &GameDatas::UpgadePrice}}) {
    ASSERT_FALSE(table->empty());
    for (const BalanceTables::NamedPrice& row : *table) {
      const char* name = row.name.c_str();
      EXPECT_EQ(look(name, 1), row.level1) << name;
      EXPECT_EQ(look(name, 2), row.level2) << name;
      for (int other : {0, 3, 7}) EXPECT_EQ(look(name, other), row.other) << name << " " << other;
      // Names match exactly: another case or spacing is no actor.
      std::string lower = row.name;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      if (lower != row.name) {
        EXPECT_EQ(look(lower.c_str(), 1), 0) << lower;
      }
      EXPECT_EQ(look((row.name + " ").c_str(), 1), 0) << name;
    }
    EXPECT_EQ(look("Soldier", 1), 0);
    EXPECT_EQ(look("", 1), 0);
    EXPECT_EQ(look(nullptr, 1), 0);
  }
  EXPECT_EQ(GameDatas::RepairPrice(std::string("Tank"), 1), GameDatas::RepairPrice("Tank", 1));
  EXPECT_EQ(GameDatas::NuclearPrice(), T().nuclearPrice);
}

TEST(GameDatas, RepairsCostSomethingAndNeverLessAtAHigherLevel) {
  for (const BalanceTables::NamedPrice& row : T().repairPrices) {
    EXPECT_GT(row.level1, 0) << row.name;
    EXPECT_TRUE(Rising(std::array{row.level1, row.level2, row.other})) << row.name;
  }
  // An in-place upgrade costs more at each next level until the last, which has none.
  for (const BalanceTables::NamedPrice& row : T().upgradePrices) {
    EXPECT_GT(row.level1, 0) << row.name;
    EXPECT_GE(row.level2, row.level1) << row.name;
    if (row.other != 0) {
      EXPECT_GE(row.other, row.level2) << row.name;
    }
  }
  EXPECT_GT(T().nuclearPrice, 0);
}

TEST(GameDatas, EveryResearchLevelThatCostsHasATimeAndBothRise) {
  int researched = 0;
  for (int t = 0; t < BalanceTables::kResearchTypes; ++t) {
    U type = static_cast<U>(t);
    bool ended = false;  // the research has no further level
    for (int level = 0; level < BalanceTables::kResearchLevels; ++level) {
      int price = GameDatas::GetUpgradePrice(type, level), time = GameDatas::GetUpgradeTime(type, level);
      EXPECT_EQ(price, T().researchPrices[t][level]);
      EXPECT_EQ(time, T().researchTimes[t][level]);
      EXPECT_EQ(price > 0, time > 0) << t << " level " << level << ": a price needs a time and a time a price";
      if (price == 0) {
        ended = true;
        continue;
      }
      EXPECT_FALSE(ended) << t << " level " << level << " follows a level that ends the research";
      if (level > 0) {
        EXPECT_GT(price, GameDatas::GetUpgradePrice(type, level - 1)) << t << " level " << level;
        EXPECT_GE(time, GameDatas::GetUpgradeTime(type, level - 1)) << t << " level " << level;
      }
      ++researched;
    }
    for (int level : {-1, BalanceTables::kResearchLevels, 100}) {
      EXPECT_EQ(GameDatas::GetUpgradePrice(type, level), 0);
      EXPECT_EQ(GameDatas::GetUpgradeTime(type, level), 0);
    }
  }
  EXPECT_GT(researched, 0);
  // The conversion and the repair are no research of their own.
  for (U none : {U::Warrior, U::Repair}) EXPECT_EQ(GameDatas::GetUpgradePrice(none, 0), 0);
  // A type number outside the enumeration (a damaged save) gives nothing, not a stray read.
  EXPECT_EQ(GameDatas::GetUpgradePrice(static_cast<U>(12), 0), 0);
  EXPECT_EQ(GameDatas::GetUpgradeTime(static_cast<U>(-1), 0), 0);
}

TEST(GameDatas, LevelCurvesHaveTheirShapeAndNothingOutsideThem) {
  // Units: each level asks experience; later levels gain less from it.
  for (int level = 1; level <= 5; ++level) {
    EXPECT_GT(GameDatas::LevelUpExp(level), 0) << level;
    EXPECT_GT(GameDatas::LevelPower(level), 0.0f) << level;
    EXPECT_LE(GameDatas::LevelPower(level), 1.0f) << level;
  }
  EXPECT_TRUE(Rising(T().levelUpExp));
  EXPECT_TRUE(std::is_sorted(T().levelPower.rbegin(), T().levelPower.rend()));
  // Research: no bonus before it, more at each level.
  EXPECT_EQ(GameDatas::AttackPower(0), 1.0f);
  EXPECT_EQ(GameDatas::DefensePower(0), 0);
  EXPECT_TRUE(Rising(T().attackPower));
  EXPECT_TRUE(Rising(T().defensePower));
  // Buildings: tougher and more productive at each level.
  for (const auto* row : {&T().wallHp, &T().energyHp, &T().energyProduction}) {
    EXPECT_TRUE(Rising(*row));
    EXPECT_GT((*row)[0], 0);
  }
  EXPECT_TRUE(Rising(T().damageRange));
  EXPECT_TRUE(Rising(T().productionSpeed));
  // Outside the curves: no experience, no power, the plain attack, no armour, no building.
  for (int outside : {-1, 0, 6}) {
    EXPECT_EQ(GameDatas::LevelUpExp(outside), 0) << outside;
    EXPECT_EQ(GameDatas::LevelPower(outside), 0.0f) << outside;
  }
  for (int outside : {-1, 6}) {
    EXPECT_EQ(GameDatas::AttackPower(outside), 1.0f) << outside;
    EXPECT_EQ(GameDatas::DefensePower(outside), 0) << outside;
  }
  for (int outside : {0, 4}) {
    EXPECT_EQ(GameDatas::WallHp(outside), 0) << outside;
    EXPECT_EQ(GameDatas::EnergyHp(outside), 0) << outside;
    EXPECT_EQ(GameDatas::EnergyProduction(outside), 0) << outside;
  }
  for (int outside : {0, 3}) {
    EXPECT_EQ(GameDatas::DamageRange(outside), 0) << outside;
    EXPECT_EQ(GameDatas::ProductionSpeed(outside), 0) << outside;
  }
  EXPECT_EQ(GameDatas::RecoveryPower(), T().recoveryPower);
  EXPECT_EQ(GameDatas::AttackSpeed(), T().attackSpeed);
}

TEST(GameDatas, StartingValuesFitTheirCapsAndResearchKeepsAReload) {
  const BalanceTables::Start& start = T().start;
  EXPECT_GT(start.energy, 0);
  EXPECT_GT(start.metal, 0);
  EXPECT_LT(start.energy, start.maxEnergy);
  EXPECT_LT(start.metal, start.maxMetal);
  EXPECT_GT(start.maxPopulation, 0);
  // The first buildings a player can afford.
  EXPECT_LE(T().shop[static_cast<int>(BalanceTables::ShopTab::Building)].front().price, start.metal);
  // Every delay research leaves the strike some reload.
  for (int level = 1; level <= 2; ++level) EXPECT_GT(T().nuclear.reload - GameDatas::ProductionSpeed(level), 0) << level;
  // A wave brings at least its first kinds.
  EXPECT_GE(T().waves.firstKinds, 1);
}

class GameDatasShop : public EngineTest {};

TEST_F(GameDatasShop, EveryCardNamesARealTemplateAndItsLockABuildingTheShopSells) {
  ASSERT_TRUE(built_packs::Load({"sactors"}));
  std::vector<std::string> templates = engine::AssetPacks::AssetNames("sactors");
  const auto& buildings = T().shop[static_cast<int>(BalanceTables::ShopTab::Building)];
  for (int tab = 0; tab < BalanceTables::kShopTabs; ++tab) {
    ASSERT_FALSE(T().shop[tab].empty()) << tab;
    for (const BalanceTables::ShopItem& card : T().shop[tab]) {
      EXPECT_NE(std::find(templates.begin(), templates.end(), card.assetName), templates.end()) << card.assetName;
      EXPECT_GT(card.price, 0) << card.assetName;
      if (card.needs != BalanceTables::Laboratory::None) {
        auto sold = std::count_if(buildings.begin(), buildings.end(),
                                  [&](const BalanceTables::ShopItem& b) { return b.unique == card.needs; });
        EXPECT_EQ(sold, 1) << card.assetName << ": the building it needs is sold once";
      }
      // A research lock comes with the building that researches it.
      if (card.research) {
        EXPECT_NE(card.needs, BalanceTables::Laboratory::None) << card.assetName;
      }
    }
  }
  engine::AssetPacks::Reset();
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
