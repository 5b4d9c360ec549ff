/*
 * Turns a strategy's JSON into a checked Strategy, collecting problems instead of stopping at the
 * first. Load gets the JSON as text from a path or as CBOR from the pack and hands it to FromJson,
 * which checks the top level and passes each entry of "wants" to a Reader. The Reader looks the
 * entry's kind up in the table from Kinds(), then reads the fields that kind takes, with their
 * bounds and defaults. Faults go into one shared error list while reading carries on where it can,
 * and FromJson gives a strategy only when that list did not grow.
 */
#include "autoplay/Strategy.h"

#include <array>
#include <cmath>
#include <fstream>
#include <set>

#include "engine/AssetPacks.h"
#include "rules/BalanceTables.h"
#include "rules/GameDatas.h"

namespace {

using nlohmann::json;
using Kind = Strategy::Kind;
using Tab = BalanceTables::ShopTab;

struct KindInfo {
  Kind kind;
  const char* name;
  std::set<std::string> fields;  // besides "want", "fromWave" and "hold"
  bool hold;                     // its default
};

// Built once, on the first call, so references into it stay good. The array's size must match the
// rows: a slot left over would have a null name, which Want() compares with a string. A new kind
// needs a row here and a case in Want()'s switch.
const std::array<KindInfo, 11>& Kinds() {
  static const std::array<KindInfo, 11> kinds{{
      {Kind::Miners, "miners", {"perMine"}, true},
      {Kind::Build, "build", {"template", "count", "ring"}, true},
      {Kind::Walls, "walls", {"ring"}, true},
      {Kind::Turrets, "turrets", {"template", "count", "ring"}, true},
      {Kind::Soldiers, "soldiers", {"template", "count", "ring"}, true},
      {Kind::Research, "research", {"type", "level"}, true},
      {Kind::Upgrade, "upgrade", {"template", "level"}, false},
      {Kind::Repair, "repair", {"below"}, false},
      {Kind::RepairAll, "repairAll", {"below"}, false},
      {Kind::Strike, "strike", {"crowd", "within"}, false},
      {Kind::Save, "save", {"every", "name"}, false},
  }};
  return kinds;
}

// The researches a laboratory runs, by the names the balance file gives them.
constexpr std::array<std::pair<const char*, UpgradeType>, 10> kResearches{{
    {"NuclearPower", UpgradeType::NuclearPower}, {"NuclearDelay", UpgradeType::NuclearDelay},
    {"InfantryWeapons", UpgradeType::InfantryWeapons}, {"InfantryArmor", UpgradeType::InfantryArmor},
    {"MachineShop", UpgradeType::MachineShop}, {"UltraBoost", UpgradeType::UltraBoost},
    {"PhysicsLab", UpgradeType::PhysicsLab}, {"Nemesis", UpgradeType::Nemesis},
    {"DragonSkin", UpgradeType::DragonSkin}, {"BladeStorm", UpgradeType::BladeStorm}}};

// Keeps a reference to the caller's error list and a pointer to the catalogue, so it must not
// outlive either. A null catalogue is allowed.
class Reader {
 public:
  Reader(std::vector<std::string>& errors, const BalanceTables* shop) : errors(errors), shop(shop) {}

  void Fail(const std::string& where, const std::string& what) { errors.push_back("\"" + where + "\": " + what); }

  // An absent key gives the fallback silently; a present but bad one gives it too, with an error.
  // Both bounds are allowed values, and 5.0 is refused because JSON holds it as a floating number.
  int Whole(const json& e, const std::string& key, const std::string& where, int low, int high, int fallback) {
    if (!e.contains(key)) return fallback;
    const json& v = e[key];
    // Compared as long long so that a number too big for int, such as 3000000000, is refused
    // before get<int>() could narrow it.
    if (!v.is_number_integer() || v.get<long long>() < low || v.get<long long>() > high) {
      Fail(where + "." + key, "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                                  ", found " + v.dump());
      return fallback;
    }
    return v.get<int>();
  }

  // The low bound doubles as the fallback, so a missing key adds one error and not two: Whole()
  // returns early for it.
  int WholeNeeded(const json& e, const std::string& key, const std::string& where, int low, int high) {
    if (!e.contains(key)) Fail(where + "." + key, "missing");
    return Whole(e, key, where, low, high, low);
  }

  // A template of the shop, on one of the tabs given.
  std::string Template(const json& e, const std::string& where, std::initializer_list<Tab> tabs,
                       const char* fallback) {
    std::string field = where + ".template";
    // A null fallback makes the field required. Only turrets pass one, so a turret want without a
    // template gets S_Turret_T2.
    if (!e.contains("template")) {
      if (!fallback) Fail(field, "missing");
      return fallback ? fallback : "";
    }
    if (!e["template"].is_string() || e["template"].get<std::string>().empty()) {
      Fail(field, "expected the name of a shop template such as \"S_Wall\", found " + e["template"].dump());
      return "";
    }
    std::string name = e["template"].get<std::string>();
    // Without a catalogue the name can only be checked for being a non-empty string.
    if (!shop) return name;
    // Grows during the search, so it lists all the cards of the given tabs only when none matched,
    // which is when the message needs it.
    std::string known;
    for (Tab tab : tabs)
      for (const BalanceTables::ShopItem& item : shop->shop[static_cast<size_t>(tab)]) {
        if (item.assetName == name) return name;
        known += (known.empty() ? "" : ", ") + item.assetName;
      }
    Fail(field, "\"" + name + "\" is not one of the shop's cards for this want (" + known + ")");
    return name;
  }

  // Returns nothing only when the kind cannot be told, since the fields to read depend on it.
  // After other faults it still returns a want, so one pass gathers the rest of the entry's
  // problems.
  std::optional<Strategy::Want> Want(const json& e, const std::string& where) {
    if (!e.is_object() || !e.contains("want") || !e["want"].is_string()) {
      Fail(where, "expected an object with \"want\" naming what is wanted");
      return std::nullopt;
    }
    std::string kindName = e["want"].get<std::string>();
    const KindInfo* info = nullptr;
    std::string kinds;
    for (const KindInfo& k : Kinds()) {
      if (kindName == k.name) info = &k;
      kinds += (kinds.empty() ? "" : ", ") + std::string(k.name);
    }
    if (!info) {
      Fail(where + ".want", "unknown want \"" + kindName + "\" (one of " + kinds + ")");
      return std::nullopt;
    }
    // A stray field is an error so that a misspelt optional one, such as "fromwave", does not
    // quietly leave the default in force.
    for (const auto& [field, value] : e.items())
      if (field != "want" && field != "fromWave" && field != "hold" && !info->fields.count(field))
        Fail(where + "." + field, "is not a field of a \"" + kindName + "\" want");
    Strategy::Want w;
    w.kind = info->kind;
    w.where = where;
    w.hold = info->hold;
    if (e.contains("hold")) {
      if (e["hold"].is_boolean()) w.hold = e["hold"].get<bool>();
      else Fail(where + ".hold", "expected true or false, found " + e["hold"].dump());
    }
    w.fromWave = Whole(e, "fromWave", where, 1, 1000, 1);
    switch (w.kind) {
      case Kind::Miners:
        w.perMine = WholeNeeded(e, "perMine", where, 1, 8);
        break;
      case Kind::Build:
        w.templateName = Template(e, where, {Tab::Building, Tab::Machine}, nullptr);
        w.count = WholeNeeded(e, "count", where, 1, 500);
        w.ring = Whole(e, "ring", where, 2, 45, 4);
        break;
      case Kind::Walls:
        // Walls take no "template" field, so the name is fixed here and is not checked against the
        // shop.
        w.templateName = "S_Wall";
        w.ring = WholeNeeded(e, "ring", where, 3, 45);
        break;
      case Kind::Turrets:
        w.templateName = Template(e, where, {Tab::Machine}, "S_Turret_T2");
        w.count = WholeNeeded(e, "count", where, 1, 500);
        w.ring = WholeNeeded(e, "ring", where, 2, 45);
        break;
      case Kind::Soldiers:
        w.templateName = Template(e, where, {Tab::Soldier}, nullptr);
        w.count = WholeNeeded(e, "count", where, 1, 500);
        w.ring = WholeNeeded(e, "ring", where, 2, 45);
        break;
      case Kind::Research: {
        w.level = Whole(e, "level", where, 1, 5, 1);
        std::string names;
        bool found = false;
        // There is no break on a match, as the loop also gathers the names for the message. A
        // "type" that is not a string equals none of them and ends as unknown.
        for (auto [n, type] : kResearches) {
          names += (names.empty() ? "" : ", ") + std::string(n);
          if (e.contains("type") && e["type"] == n) w.research = type, found = true;
        }
        if (!e.contains("type")) Fail(where + ".type", "missing");
        else if (!found) Fail(where + ".type", "unknown research " + e["type"].dump() + " (one of " + names + ")");
        break;
      }
      case Kind::Upgrade:
        w.templateName = Template(e, where, {Tab::Building, Tab::Machine}, nullptr);
        w.level = WholeNeeded(e, "level", where, 2, 5);
        break;
      case Kind::Repair:
      case Kind::RepairAll:
        // Without "below" the want keeps the 0.5 of its declaration. The value is a share, so 0.25
        // means a quarter and a percentage such as 50 is refused.
        if (e.contains("below")) {
          const json& v = e["below"];
          if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() > 0 && v.get<double>() <= 1)
            w.below = v.get<float>();
          else
            Fail(where + ".below", "expected a share of the hit points above 0 and at most 1, found " + v.dump());
        }
        break;
      case Kind::Strike:
        w.crowd = WholeNeeded(e, "crowd", where, 1, 100000);
        w.within = Whole(e, "within", where, 1, 70, 30);
        break;
      case Kind::Save:
        w.every = WholeNeeded(e, "every", where, 10, 1000000);
        w.saveName = "autoplay";
        if (e.contains("name")) {
          const json& v = e["name"];
          // The order of the tests matters: get<std::string>() throws on a value of another type,
          // so is_string() has to come first.
          bool plain = v.is_string() && !v.get<std::string>().empty() && v.get<std::string>().size() <= 64 &&
                       v.get<std::string>().find_first_of("/\\.") == std::string::npos;
          if (plain) w.saveName = v.get<std::string>();
          else Fail(where + ".name", "expected a save name of 1 to 64 characters without '/', '\\' or '.', found " + v.dump());
        }
        break;
    }
    return w;
  }

 private:
  std::vector<std::string>& errors;
  const BalanceTables* shop;
};

}  // namespace

const char* Strategy::KindName(Kind kind) {
  for (const KindInfo& k : Kinds())
    if (k.kind == kind) return k.name;
  return "";
}

std::optional<Strategy> Strategy::FromJson(const json& j, const BalanceTables* shop, std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so success is judged by whether it grew, not by
  // whether it is empty.
  size_t before = errors.size();
  Reader read(errors, shop);
  Strategy s;
  if (!j.is_object()) {
    read.Fail("", "a strategy is an object {\"name\": ..., \"wants\": [...]}");
    return std::nullopt;
  }
  // "about" is accepted but not kept, which lets a file carry a note.
  for (const auto& [field, value] : j.items())
    if (field != "name" && field != "wants" && field != "about") read.Fail(field, "is not a field of a strategy");
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    read.Fail("name", "expected the strategy's name");
  else
    s.name = j["name"].get<std::string>();
  if (!j.contains("wants") || !j["wants"].is_array() || j["wants"].empty()) {
    read.Fail("wants", "expected a list of one or more wants");
  } else {
    // Wants keep the file's order, and the index counts from 0, so the fourth entry is reported as
    // "wants[3]".
    for (size_t i = 0; i < j["wants"].size(); ++i)
      if (auto w = read.Want(j["wants"][i], "wants[" + std::to_string(i) + "]")) s.wants.push_back(std::move(*w));
  }
  if (errors.size() != before) return std::nullopt;
  return s;
}

std::optional<Strategy> Strategy::Load(const std::string& nameOrPath, std::string& error) {
  // The length test keeps size() - 5 from wrapping round for short names, and leaves a bare
  // ".json" to be looked up in the pack.
  bool isFile = nameOrPath.find('/') != std::string::npos ||
                (nameOrPath.size() > 5 && nameOrPath.compare(nameOrPath.size() - 5, 5, ".json") == 0);
  json j;
  std::string shown;
  if (isFile) {
    shown = "strategy file " + nameOrPath;
    std::ifstream in(nameOrPath);
    // The comma sets error first and then returns nothing; the other early returns below work the
    // same way.
    if (!in) return error = shown + ": cannot be read", std::nullopt;
    // The false turns exceptions off, so bad text comes back as a discarded value that can be
    // tested.
    j = json::parse(in, nullptr, false);
    if (j.is_discarded()) return error = shown + ": not valid JSON", std::nullopt;
  } else {
    shown = "strategy \"" + nameOrPath + "\"";
    if (!engine::AssetPacks::IsInitialized() || !engine::AssetPacks::LoadPackNow(kPack))
      return error = shown + ": the pack \"" + std::string(kPack) + "\" cannot be loaded", std::nullopt;
    const std::vector<std::uint8_t>* bytes = engine::AssetPacks::LoadBytes(kPack, nameOrPath);
    if (!bytes) return error = shown + ": there is no such strategy in the pack \"" + std::string(kPack) + "\"", std::nullopt;
    // The first flag makes bytes left over after the value an error; the second turns exceptions
    // off, as for the text form.
    j = json::from_cbor(*bytes, true, false);
    if (j.is_discarded()) return error = shown + ": damaged in its pack", std::nullopt;
  }
  std::vector<std::string> problems;
  const BalanceTables& tables = GameDatas::Tables();
  // An empty first tab counts as having no catalogue, so template names go unchecked instead of
  // all being refused.
  std::optional<Strategy> s = FromJson(j, tables.shop[0].empty() ? nullptr : &tables, problems);
  if (!s) {
    // The list began empty and FromJson returns nothing only after adding to it, so front() has an
    // entry. With three problems the line shows the first and ends in "(and 2 more)".
    error = shown + ": " + problems.front();
    if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more)";
  }
  return s;
}
