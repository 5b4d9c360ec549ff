/*
 * Converts a JSON object into a BalanceTables value, or into a list of messages saying what is
 * wrong with it. FromJson creates one Reader over the caller's error list and passes it each
 * section in turn. A failed read adds a message, leaves its target at the default and lets reading
 * go on, so one run can report many mistakes. The table is returned only if the list did not grow,
 * which means that a partly filled table never reaches the caller.
 */
#include "rules/BalanceTables.h"

#include <cmath>

#include "engine/MessageText.h"

namespace {

using nlohmann::json;

// The research types in their numbering, as the data file names them.
constexpr std::array<const char*, BalanceTables::kResearchTypes> kResearchNames{
    "NuclearPower", "NuclearDelay", "InfantryWeapons", "InfantryArmor", "MachineShop", "UltraBoost",
    "PhysicsLab",   "Nemesis",      "DragonSkin",      "BladeStorm",    "Warrior",     "Repair"};

// The position here is the index into BalanceTables::shop, so the order matters as well as the
// spelling.
constexpr std::array<const char*, BalanceTables::kShopTabs> kShopTabNames{"Building", "Soldier", "Machine"};
// Positions are cast straight to Laboratory and must follow that enum: "Starport" becomes 4. Slot
// 0 is the result for a card that names no laboratory, which is why Shop starts its searches at 1.
constexpr std::array<const char*, 6> kLaboratoryNames{"", "NuclearLab", "EngineeringBay", "Biotechnology", "Starport", "Factory"};

// Reads every entry, noting each problem; the caller refuses the file if any was noted.
class Reader {
 public:
  // Keeps a reference, so the list must outlive the reader.
  explicit Reader(std::vector<std::string>& errors) : errors(errors) {}

  // The constant false lets a check report and leave in a single return statement.
  bool Fail(const std::string& where, const std::string& what) {
    errors.push_back("\"" + where + "\": " + what);
    return false;
  }

  // A whole number of 0 or more.
  bool Count(const json& v, const std::string& where, int& out) {
    // The type test comes first because get throws on a string or a list. The range is tested as
    // long long before narrowing, so 5000000000 is refused instead of being cut down to an int. A
    // value written as 3.0 is not an integer to the JSON library and is refused as well.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 1000000000)
      return Fail(where, "expected a whole number from 0 to 1000000000, found " + engine::MessageText::Dump(v));
    out = v.get<int>();
    return true;
  }
  // A finite number of 0 or more.
  bool Amount(const json& v, const std::string& where, float& out) {
    // Whole numbers are accepted too, and so is 0; callers that need more than 0 test for it
    // themselves.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 || v.get<double>() > 1e9)
      return Fail(where, "expected a number from 0 to 1000000000, found " + engine::MessageText::Dump(v));
    out = v.get<float>();
    return true;
  }

  const json* Member(const json& object, const std::string& key, const std::string& where) {
    // Asking contains first is required, since operator[] on a const object must not be given an
    // absent key. A parent that is not an object is reported as a missing member. A member holding
    // null counts as present and is left to the caller's type check.
    if (!object.is_object() || !object.contains(key)) {
      Fail(where.empty() ? key : where + "." + key, "missing");
      return nullptr;
    }
    // Points into the caller's document, so it is valid only as long as that document is.
    return &object[key];
  }

  template <typename T, size_t N>
  void Row(const json& object, const std::string& key, std::array<T, N>& out, const std::string& prefix = "") {
    // Builds the path shown in messages: prefix "research[2]" and key "prices" give
    // "research[2].prices", and its first element "research[2].prices[0]".
    std::string where = prefix.empty() ? key : prefix + "." + key;
    const json* v = Member(object, key, prefix);
    if (!v) return;
    // N comes from the target array, so changing an array's size in BalanceTables also changes the
    // list length the data file must have.
    if (!v->is_array() || v->size() != N) {
      Fail(where, "expected a list of " + std::to_string(N) + " numbers");
      return;
    }
    for (size_t i = 0; i < N; ++i) {
      std::string at = where + "[" + std::to_string(i) + "]";
      // The element type selects the check: float rows take fractions, the others whole numbers
      // only. A bad element is noted and the loop goes on to the next.
      if constexpr (std::is_same_v<T, float>)
        Amount((*v)[i], at, out[i]);
      else
        Count((*v)[i], at, out[i]);
    }
  }

  void Names(const json& object, const std::string& key, std::vector<BalanceTables::NamedPrice>& out) {
    const json* v = Member(object, key, "");
    if (!v) return;
    if (!v->is_array()) {
      Fail(key, "expected a list of {\"name\", \"level1\", \"level2\", \"other\"}");
      return;
    }
    for (size_t i = 0; i < v->size(); ++i) {
      std::string where = key + "[" + std::to_string(i) + "]";
      const json& row = (*v)[i];
      BalanceTables::NamedPrice price;
      const json* name = Member(row, "name", where);
      if (name && (!name->is_string() || name->get<std::string>().empty())) Fail(where + ".name", "expected an actor's name");
      // Tested again because the line above only notes a wrong type; get would throw on a number.
      if (name && name->is_string()) price.name = name->get<std::string>();
      for (auto [field, target] : {std::pair{"level1", &price.level1}, std::pair{"level2", &price.level2},
                                   std::pair{"other", &price.other}})
        if (const json* n = Member(row, field, where)) Count(*n, where + "." + field, *target);
      // Compares with the rows already stored, so the message lands on the later of two equal
      // names.
      for (const auto& seen : out)
        if (seen.name == price.name) Fail(where + ".name", "\"" + price.name + "\" is listed twice");
      // Stored even after an error, so that later rows are still compared with it; FromJson drops
      // the whole table in that case.
      out.push_back(price);
    }
  }

  // An optional name out of a list; its index, 0 when left out.
  template <size_t N>
  int OneOf(const json& row, const char* key, const std::string& where, const std::array<const char*, N>& names, int first) {
    // For a row that is not an object, contains is false, so nothing is added to the missing
    // members already noted for it.
    if (!row.contains(key)) return 0;
    const json& v = row[key];
    // Entries before first are left out of both the search and the list of known names in the
    // message.
    for (size_t i = static_cast<size_t>(first); i < N; ++i)
      if (v == names[i]) return static_cast<int>(i);
    std::string known;
    for (size_t i = static_cast<size_t>(first); i < N; ++i) known += std::string(known.empty() ? "" : ", ") + names[i];
    Fail(where + "." + key, "expected one of " + known + ", found " + engine::MessageText::Dump(v));
    // The same result as for an absent key; only the error list tells the two apart.
    return 0;
  }

  void Shop(const json& object, BalanceTables& t) {
    const json* v = Member(object, "shop", "");
    if (!v) return;
    for (size_t tab = 0; tab < kShopTabNames.size(); ++tab) {
      const json* cards = Member(*v, kShopTabNames[tab], "shop");
      if (!cards) continue;
      std::string list = std::string("shop.") + kShopTabNames[tab];
      // A tab must offer at least one card, so an empty list is refused like a wrong type.
      if (!cards->is_array() || cards->empty()) {
        Fail(list, "expected a list of cards {\"template\", \"price\"}");
        continue;
      }
      for (size_t i = 0; i < cards->size(); ++i) {
        std::string where = list + "[" + std::to_string(i) + "]";
        const json& row = (*cards)[i];
        BalanceTables::ShopItem item;
        if (const json* name = Member(row, "template", where)) {
          if (!name->is_string() || name->get<std::string>().empty()) Fail(where + ".template", "expected a template name");
          else item.assetName = name->get<std::string>();
        }
        if (const json* n = Member(row, "price", where)) Count(*n, where + ".price", item.price);
        item.unique = static_cast<BalanceTables::Laboratory>(OneOf(row, "unique", where, kLaboratoryNames, 1));
        item.needs = static_cast<BalanceTables::Laboratory>(OneOf(row, "needs", where, kLaboratoryNames, 1));
        if (row.contains("research")) {
          int r = OneOf(row, "research", where, kResearchNames, 0);
          // Index 0 is a real research type, so the 0 that OneOf returns on failure is ambiguous.
          // Comparing the text again settles it: "Nemesis" gives 7 and matches, while an unknown
          // name gives 0, differs from "NuclearPower" and leaves item.research at its default.
          if (row["research"] == kResearchNames[static_cast<size_t>(r)]) item.research = static_cast<UpgradeType>(r);
        }
        t.shop[tab].push_back(item);
      }
    }
  }

  void Research(const json& object, BalanceTables& t) {
    const json* v = Member(object, "research", "");
    if (!v) return;
    // Entries are matched by position, so the list must be complete and in the order of
    // kResearchNames.
    if (!v->is_array() || v->size() != kResearchNames.size()) {
      Fail("research", "expected one entry per research type, " + std::to_string(kResearchNames.size()) + " in all");
      return;
    }
    for (size_t i = 0; i < kResearchNames.size(); ++i) {
      std::string where = "research[" + std::to_string(i) + "]";
      const json& row = (*v)[i];
      const json* type = Member(row, "type", where);
      // Catches entries that were swapped or inserted in the wrong place, which would otherwise
      // give one type another's prices and times.
      if (type && *type != kResearchNames[i])
        Fail(where + ".type", std::string("expected \"") + kResearchNames[i] + "\" here, found " + type->dump());
      Row(row, "prices", t.researchPrices[i], where);
      Row(row, "times", t.researchTimes[i], where);
    }
  }

  // A record of named numbers; with `positive`, each must be above 0.
  void Fields(const json& object, const std::string& key, std::initializer_list<std::pair<const char*, int*>> counts,
              std::initializer_list<std::pair<const char*, float*>> amounts, bool positive) {
    const json* v = Member(object, key, "");
    if (!v) return;
    // The positive test runs only after Count succeeds, so a field gets one message at most. With
    // positive set, a nuclear radius of 0 passes Count and is then refused here.
    for (auto [field, target] : counts)
      if (const json* n = Member(*v, field, key))
        if (Count(*n, key + "." + field, *target) && positive && *target <= 0) Fail(key + "." + field, "must be above 0");
    // Tests the stored float, not the JSON number, so a tiny value that rounds to 0 as a float is
    // refused as well.
    for (auto [field, target] : amounts)
      if (const json* n = Member(*v, field, key))
        if (Amount(*n, key + "." + field, *target) && positive && *target <= 0) Fail(key + "." + field, "must be above 0");
  }

 private:
  std::vector<std::string>& errors;
};

}  // namespace

std::optional<BalanceTables> BalanceTables::FromJson(const json& j, std::vector<std::string>& errors) {
  // The caller's list may already hold messages from elsewhere; only growth beyond this size
  // counts as failure.
  size_t before = errors.size();
  if (!j.is_object()) {
    errors.push_back("the balance tables are a JSON object");
    return std::nullopt;
  }
  Reader read(errors);
  // Begins with the defaults of its members, which are what the comparisons further down see for a
  // field that could not be read.
  BalanceTables t;
  read.Shop(j, t);
  read.Names(j, "repairPrices", t.repairPrices);
  read.Names(j, "upgradePrices", t.upgradePrices);
  if (const json* v = read.Member(j, "nuclearPrice", "")) read.Count(*v, "nuclearPrice", t.nuclearPrice);
  read.Research(j, t);
  read.Row(j, "levelUpExp", t.levelUpExp);
  read.Row(j, "levelPower", t.levelPower);
  read.Row(j, "attackPower", t.attackPower);
  read.Row(j, "defensePower", t.defensePower);
  read.Row(j, "wallHp", t.wallHp);
  read.Row(j, "energyHp", t.energyHp);
  read.Row(j, "energyProduction", t.energyProduction);
  read.Row(j, "damageRange", t.damageRange);
  read.Row(j, "productionSpeed", t.productionSpeed);
  if (const json* v = read.Member(j, "recoveryPower", "")) read.Count(*v, "recoveryPower", t.recoveryPower);
  if (const json* v = read.Member(j, "attackSpeed", "")) read.Count(*v, "attackSpeed", t.attackSpeed);
  if (const json* w = read.Member(j, "waves", "")) {
    // Pairs each key with its target, so a new wave duration needs one more pair here.
    for (auto [field, target] : {std::pair{"waveLength", &t.waves.waveLength},
                                 std::pair{"breakLength", &t.waves.breakLength},
                                 std::pair{"firstSpawnInterval", &t.waves.firstSpawnInterval},
                                 std::pair{"firstWaveLength", &t.waves.firstWaveLength},
                                 std::pair{"spawnRatePerStage", &t.waves.spawnRatePerStage}})
      if (const json* n = read.Member(*w, field, "waves")) {
        read.Amount(*n, std::string("waves.") + field, *target);
        // A zero length would make the wave clock turn every frame, a zero interval spawn forever.
        if (*target <= 0 && n->is_number()) read.Fail(std::string("waves.") + field, "must be above 0");
      }
    if (const json* n = read.Member(*w, "firstKinds", "waves")) {
      read.Count(*n, "waves.firstKinds", t.waves.firstKinds);
      if (t.waves.firstKinds < 1 || t.waves.firstKinds > 49) read.Fail("waves.firstKinds", "expected 1 to 49 zombie kinds");
    }
    if (const json* n = read.Member(*w, "kindsAhead", "waves")) {
      read.Count(*n, "waves.kindsAhead", t.waves.kindsAhead);
      // Only the upper end is tested, because Count has already refused negative numbers.
      if (t.waves.kindsAhead > 48) read.Fail("waves.kindsAhead", "expected 0 to 48 zombie kinds");
    }
  }
  BalanceTables::Start& st = t.start;
  // Zero is allowed in this section, so a game may begin with empty stores; maxPopulation gets its
  // own test below.
  read.Fields(j, "start", {{"energy", &st.energy}, {"metal", &st.metal}, {"maxEnergy", &st.maxEnergy},
                           {"maxMetal", &st.maxMetal}, {"maxPopulation", &st.maxPopulation}}, {}, false);
  // Starting exactly at the maximum is accepted: 400 of 400 passes, 401 does not.
  if (st.energy > st.maxEnergy) read.Fail("start.energy", "is above start.maxEnergy");
  if (st.metal > st.maxMetal) read.Fail("start.metal", "is above start.maxMetal");
  // A missing section has been noted already, so the default is not reported on top of it.
  if (st.maxPopulation <= 0 && j.contains("start")) read.Fail("start.maxPopulation", "must be above 0");
  BalanceTables::WarriorRules& w = t.warrior;
  read.Fields(j, "warrior", {{"cost", &w.cost}, {"stormHp", &w.stormHp}, {"stormTurns", &w.stormTurns},
                             {"stormRings", &w.stormRings}, {"regeneration", &w.regeneration}},
              {{"stormArming", &w.stormArming}, {"stormRearming", &w.stormRearming}, {"stormDamageShare", &w.stormDamageShare}},
              true);
  read.Fields(j, "nuclear", {{"damage", &t.nuclear.damage}, {"radius", &t.nuclear.radius}, {"reload", &t.nuclear.reload}}, {}, true);
  BalanceTables::BattleshipRules& b = t.battleship;
  read.Fields(j, "battleship", {},
              {{"gunReload", &b.gunReload}, {"nemesisFull", &b.nemesisFull}, {"nemesisCharge", &b.nemesisCharge},
               {"nemesisDrain", &b.nemesisDrain}, {"laserHitInterval", &b.laserHitInterval}}, true);
  read.Fields(j, "caps", {{"energyStorage", &t.caps.energyStorage}, {"metalStorage", &t.caps.metalStorage},
                          {"supplyDepot", &t.caps.supplyDepot}}, {}, true);
  read.Fields(j, "zombie", {{"watchRange", &t.zombie.watchRange}},
              {{"idleSearchInterval", &t.zombie.idleSearchInterval}, {"hpFactor", &t.zombie.hpFactor}}, true);
  BalanceTables::SearchIntervals& si = t.searchIntervals;
  read.Fields(j, "searchIntervals", {},
              {{"pawn", &si.pawn}, {"gunner", &si.gunner}, {"flammer", &si.flammer}, {"medic", &si.medic},
               {"miner", &si.miner}, {"battleship", &si.battleship}}, true);
  // Unlike the sections around it, this one accepts 0.
  read.Fields(j, "experience", {{"hit", &t.experience.hit}, {"heal", &t.experience.heal}}, {}, false);
  read.Fields(j, "tank", {{"blastRange", &t.tank.blastRange}, {"blastDamage", &t.tank.blastDamage}}, {}, true);
  // The values of this section are stored directly in the table, not in a nested record as for
  // "tank" or "nuclear".
  read.Fields(j, "reach", {{"gunnerMaxTargets", &t.gunnerMaxTargets}, {"flameTiles", &t.flameTiles}},
              {{"turretFireAngle", &t.turretFireAngle}}, true);
  if (const json* v = read.Member(j, "energyPeriod", "")) {
    // A zero period would yield every frame.
    if (read.Amount(*v, "energyPeriod", t.energyPeriod) && t.energyPeriod <= 0) read.Fail("energyPeriod", "must be above 0");
  }
  read.Row(j, "officerBonus", t.officerBonus);
  read.Row(j, "officerBuff", t.officerBuff);
  // Decided only after every section has been read, so the caller gets the messages from all of
  // them together.
  if (errors.size() != before) return std::nullopt;
  return t;
}
