/*
 * Answers questions about prices, durations and level values from one BalanceTables record held
 * per game context. The getters go through Tables(), which loads the record when none is held:
 * LoadTables fetches the pack entry, decodes its CBOR, has FromJson check the result and stores it
 * in Held(). LookUp, Research and ByLevel turn an unknown name or an out-of-range level into a
 * fallback value instead of an error. SharedTables and UseTables carry a record from one context
 * to another, which spares the second one the reading.
 */
#include "rules/GameDatas.h"

#include <array>

#include "base/GameContext.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "base/DurationText.h"
#include "engine/JsonRead.h"

#include "rules/PlayerInfo.h"

namespace {

// The first row with the name wins, so a duplicate further down has no effect. Levels other than 1
// and 2, zero and negatives included, take row.other. An unknown name gives 0, which the caller
// cannot tell from a listed price of 0.
int LookUp(const std::vector<BalanceTables::NamedPrice>& table, std::string_view name, int level) {
  for (const BalanceTables::NamedPrice& row : table) {
    if (row.name != name) continue;
    if (level == 1) return row.level1;
    if (level == 2) return row.level2;
    return row.other;
  }
  return 0;
}

int Research(const std::array<BalanceTables::ResearchRow, BalanceTables::kResearchTypes>& table, UpgradeType type, int level) {
  int t = static_cast<int>(type);
  // Both indexes are checked before the casts to size_t, which would turn a negative number into a
  // huge index. With five levels per row, level 4 is the last one with an entry and level 5 gives
  // 0.
  if (t < 0 || t >= BalanceTables::kResearchTypes || level < 0 || level >= BalanceTables::kResearchLevels) return 0;
  return table[static_cast<size_t>(t)][static_cast<size_t>(level)];
}

// A value per level from `first` on; levels outside the row give `other`.
template <typename T, size_t N>
T ByLevel(const std::array<T, N>& row, int first, int level, T other) {
  // WallHp(3) comes here with first = 1, so i = 2, the last of three entries; WallHp(4) gives i =
  // 3 and returns `other`.
  int i = level - first;
  if (i < 0 || i >= static_cast<int>(N)) return other;
  return row[static_cast<size_t>(i)];
}

// The words of the upgrade time text, by language number (English = 0 ... Tiengviet = 14).
struct TimeWords {
  std::string_view prefix, day, hour, minute;
};

// A row's position is its language number, so rows must not be reordered. A further language also
// needs the bound of 15 in EnglishImmediately raised.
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

const BalanceTables& GameDatas::Tables() {
  static const BalanceTables none;
  // Shared by every game context, so a failure is logged once per process, even though each later
  // use without tables tries the load again.
  static bool told = false;
  if (!Held()) {
    // Tried again on the next use: the packs may not be set up yet.
    std::string error;
    if (!LoadTables(error)) {
      if (!told) engine::Debug::LogError("GameDatas: " + error + "; every price, time and value is 0 until it is");
      told = true;
      return none;
    }
  }
  // The reference points into the held record. LoadTables and UseTables replace that record and
  // may free it, so callers should not keep the reference across them.
  return *Held();
}

std::shared_ptr<const BalanceTables>& GameDatas::Held() {
  struct HeldTables {
    std::shared_ptr<const BalanceTables> tables;
  };
  return GameContext::Current().Data<HeldTables>().tables;
}

std::shared_ptr<const BalanceTables> GameDatas::SharedTables() { return Held(); }
// Handing over null empties the slot, and the next Tables() call then reads the pack again.
void GameDatas::UseTables(std::shared_ptr<const BalanceTables> shared) { Held() = std::move(shared); }

bool GameDatas::LoadTables(std::string& error) {
  std::string why;
  // LoadPackNow is reached only once the packs are initialized. Before that `why` stays empty and
  // the message leaves out the parenthesis.
  if (!engine::AssetPacks::IsInitialized() || !engine::AssetPacks::LoadPackNow(kPack, why))
    return error = std::string("the balance tables need the pack \"") + kPack + "\", which cannot be read" +
                   (why.empty() ? "" : " (" + why + ")"), false;
  const std::vector<std::uint8_t>* bytes = engine::AssetPacks::LoadBytes(kPack, kEntry);
  if (!bytes) return error = std::string("the pack \"") + kPack + "\" holds no \"" + kEntry + "\"", false;
  return LoadTables(*bytes, error);
}

bool GameDatas::LoadTables(const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::string why;
  std::optional<nlohmann::json> j = engine::JsonRead::ParseCbor(bytes, why);
  if (!j) return error = std::string("the balance tables in \"") + kPack + "\" are damaged (" + why + ")", false;
  std::vector<std::string> problems;
  std::optional<BalanceTables> read = BalanceTables::FromJson(*j, problems);
  // Relies on FromJson reporting at least one problem whenever it returns nothing; front() on an
  // empty list would be undefined. Only the first problem reaches the message.
  if (!read) return error = "the balance tables are refused: " + problems.front(), false;
  // Stored only after decoding and checking have succeeded, so a failed load leaves the record
  // already in use untouched.
  Held() = std::make_shared<const BalanceTables>(std::move(*read));
  return true;
}

int GameDatas::RepairPrice(std::string_view name, int level) { return LookUp(Tables().repairPrices, name, level); }
// A string_view must not be built from a null pointer, so null is answered here with 0, the same
// as an unknown name.
int GameDatas::RepairPrice(const char* name, int level) { return name ? RepairPrice(std::string_view(name), level) : 0; }
int GameDatas::UpgadePrice(std::string_view name, int level) { return LookUp(Tables().upgradePrices, name, level); }
int GameDatas::UpgadePrice(const char* name, int level) { return name ? UpgadePrice(std::string_view(name), level) : 0; }
int GameDatas::NuclearPrice() { return Tables().nuclearPrice; }

int GameDatas::GetUpgradePrice(UpgradeType type, int level) { return Research(Tables().researchPrices, type, level); }
int GameDatas::GetUpgradeTime(UpgradeType type, int level) { return Research(Tables().researchTimes, type, level); }

std::string GameDatas::GetUpgradeTimeString(UpgradeType type, int level) {
  int language = CurrentLanguage();
  TimeWords words{};
  if (language >= 0 && language < static_cast<int>(kTimeWords.size())) words = kTimeWords[static_cast<size_t>(language)];

  std::string text(words.prefix);
  int t = GetUpgradeTime(type, level);
  // Zero also comes back for a level outside 0 to 4 or while the tables cannot be read, so those
  // cases show the "immediately" word too.
  if (t == 0) return text + (immediatelyWord ? immediatelyWord() : EnglishImmediately());

  return text + DurationText(t, DurationStyle::Words, {words.day, words.hour, words.minute});
}

void GameDatas::SetImmediatelyWord(WordLookup lookup) { immediatelyWord = lookup; }

int GameDatas::LevelUpExp(int level) {
  return ByLevel(Tables().levelUpExp, 1, level, 0);
}
float GameDatas::LevelPower(int level) {
  return ByLevel(Tables().levelPower, 1, level, 0.0f);
}
float GameDatas::AttackPower(int level) {
  // Outside 0 to 5 this curve gives 1, unlike the others, which give 0.
  return ByLevel(Tables().attackPower, 0, level, 1.0f);
}
int GameDatas::DefensePower(int level) {
  return ByLevel(Tables().defensePower, 0, level, 0);
}

int GameDatas::WallHp(int level) { return ByLevel(Tables().wallHp, 1, level, 0); }
int GameDatas::EnergyHp(int level) { return ByLevel(Tables().energyHp, 1, level, 0); }
int GameDatas::EnergyProduction(int level) { return ByLevel(Tables().energyProduction, 1, level, 0); }

int GameDatas::DamageRange(int level) { return ByLevel(Tables().damageRange, 1, level, 0); }
int GameDatas::ProductionSpeed(int level) { return ByLevel(Tables().productionSpeed, 1, level, 0); }

int GameDatas::RecoveryPower() { return Tables().recoveryPower; }
int GameDatas::AttackSpeed() { return Tables().attackSpeed; }
