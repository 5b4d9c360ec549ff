/*
 * Reads the information window's fixed figures from a JSON entry of an asset pack. Load fetches
 * and parses the bytes, and FromJson walks the three lists through small readers that record a
 * message and return nothing on a bad value, so one pass can report several problems. The result
 * is all or nothing: a single problem makes FromJson return nothing and Load fall back to empty
 * figures, with the problems logged. AttackOf then looks up a loaded attack by name.
 */
#include "ui/ActorFigures.h"

#include <array>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/JsonRead.h"

namespace {

// The bar names a file may use, by Window_ActorInfo::BarType.
constexpr std::array<const char*, 13> kBarNames = {"HP",     "Attack",   "Armor",  "Targets",        "Range",
                                                   "Level",  "Storage",  "Recovery", "Supply",       "ProductionRate",
                                                   "Command", "BladeStorm", "Nemesis"};

// The position in the name table becomes the enum value, so the table must stay in LocalizeKey's
// order. Spelling and case must match exactly.
std::optional<LocalizeKey> WordOf(const std::string& name) {
  for (size_t i = 0; i < kLocalizeKeyNames.size(); ++i)
    if (kLocalizeKeyNames[i] == name) return static_cast<LocalizeKey>(i);
  return std::nullopt;
}

// The index is the bar type: "HP" gives 0 and "Armor" gives 2. Reordering the names would silently
// change which bar a file means.
std::optional<int> BarOf(const std::string& name) {
  for (size_t i = 0; i < kBarNames.size(); ++i)
    if (name == kBarNames[i]) return static_cast<int>(i);
  return std::nullopt;
}

// A string field of an entry; records an error naming where when it is there but not a string,
// or missing while required.
std::optional<std::string> Text(const nlohmann::json& entry, const char* field, const std::string& where, bool required,
                                std::vector<std::string>& errors) {
  auto it = entry.find(field);
  if (it == entry.end()) {
    if (required) errors.push_back(where + ": no \"" + field + "\"");
    return std::nullopt;
  }
  // A JSON null is present but no string, so it is an error even for an optional field.
  if (!it->is_string()) {
    errors.push_back(where + ": \"" + field + "\" is not a string");
    return std::nullopt;
  }
  return it->get<std::string>();
}

std::optional<LocalizeKey> Word(const nlohmann::json& entry, const std::string& where, std::vector<std::string>& errors) {
  std::optional<std::string> name = Text(entry, "word", where, true, errors);
  // Text has already recorded why there is no name, so nothing is added here.
  if (!name) return std::nullopt;
  std::optional<LocalizeKey> key = WordOf(*name);
  if (!key) errors.push_back(where + ": \"" + *name + "\" is no word of the word table");
  return key;
}

// The returned pointer points into j and is valid only while j lives unchanged. An empty list is
// accepted; a missing one is an error.
const nlohmann::json* List(const nlohmann::json& j, const char* field, std::vector<std::string>& errors) {
  auto it = j.find(field);
  if (it == j.end() || !it->is_array()) {
    errors.push_back(std::string("\"") + field + "\" is missing or not a list");
    return nullptr;
  }
  return &*it;
}

// Calls read with each object of a list and where it stands ("kinds[2]"); other entries are
// errors.
template <typename Read>
void EachObject(const nlohmann::json& j, const char* field, std::vector<std::string>& errors, Read&& read) {
  const nlohmann::json* list = List(j, field, errors);
  if (!list) return;
  for (size_t i = 0; i < list->size(); ++i) {
    std::string where = std::string(field) + "[" + std::to_string(i) + "]";
    if ((*list)[i].is_object()) read((*list)[i], where);
    else errors.push_back(where + ": not an object");
  }
}

}  // namespace

std::optional<ActorFigures> ActorFigures::FromJson(const nlohmann::json& j, std::vector<std::string>& errors) {
  // The caller's list may already hold errors, so success is judged by whether it grew, not by
  // whether it is empty.
  size_t before = errors.size();
  if (!j.is_object()) {
    errors.push_back("the figures are not an object");
    return std::nullopt;
  }
  ActorFigures out;
  EachObject(j, "kinds", errors, [&](const nlohmann::json& e, const std::string& where) {
    std::optional<std::string> name = Text(e, "name", where, true, errors);
    std::optional<std::string> bar = Text(e, "bar", where, true, errors);
    std::optional<int> barType = bar ? BarOf(*bar) : std::nullopt;
    // Only a bar that was read but not recognised is reported here; Text has covered a missing
    // one.
    if (bar && !barType) errors.push_back(where + ": \"" + *bar + "\" is no bar of the window");
    std::optional<LocalizeKey> word = Word(e, where, errors);
    std::optional<std::string> figure = Text(e, "figure", where, true, errors);
    // This tests that each value is present, not what it is, so "HP" with bar type 0 passes. Every
    // field has been read by now, so one entry can report several problems.
    if (name && barType && word && figure) out.kinds.push_back({*name, *barType, *word, *figure});
  });
  if (const nlohmann::json* levels = List(j, "energyProduction", errors))
    for (size_t i = 0; i < levels->size(); ++i) {
      // Skipping a bad entry would shift the later positions, but the recorded error discards the
      // whole result anyway.
      if ((*levels)[i].is_string()) out.energyProduction.push_back((*levels)[i].get<std::string>());
      else errors.push_back("energyProduction[" + std::to_string(i) + "]: not a string");
    }
  EachObject(j, "attacks", errors, [&](const nlohmann::json& e, const std::string& where) {
    std::optional<std::string> name = Text(e, "name", where, true, errors);
    std::optional<LocalizeKey> word = Word(e, where, errors);
    // An attack may leave out "figure" and "boosted", which then stay empty; a value of the wrong
    // type still fails the file.
    std::optional<std::string> figure = Text(e, "figure", where, false, errors);
    std::optional<std::string> boosted = Text(e, "boosted", where, false, errors);
    if (name && word) out.attacks.push_back({*name, *word, figure, boosted});
  });
  if (errors.size() != before) return std::nullopt;
  return out;
}

ActorFigures ActorFigures::Load() {
  std::string where = std::string(kPack) + "/" + kEntry;
  const std::vector<std::uint8_t>* bytes = engine::AssetPacks::LoadBytes(kPack, kEntry);
  if (!bytes) {
    engine::Debug::LogError("ActorFigures: no \"" + std::string(kEntry) + "\" in pack \"" + kPack + "\"; the information window shows no fixed figures");
    return {};
  }
  std::string why;
  std::optional<nlohmann::json> j = engine::JsonRead::Parse(std::span<const std::uint8_t>(*bytes), why);
  std::vector<std::string> errors;
  // A parse failure joins the same list, so the loop below logs it with the pack and entry name
  // like the others.
  if (!j) errors.push_back(why);
  std::optional<ActorFigures> figures = j ? FromJson(*j, errors) : std::nullopt;
  for (const std::string& e : errors) engine::Debug::LogError("ActorFigures: " + where + ": " + e);
  return figures ? *figures : ActorFigures{};
}

// Returns the first match, or null when there is none. The pointer refers into this object's list,
// so it must not outlive the object.
const ActorFigures::Attack* ActorFigures::AttackOf(const std::string& name) const {
  for (const Attack& a : attacks)
    if (a.name == name) return &a;
  return nullptr;
}
