/*
 * Turns a JSON text into a table that is looked up by key and language. Parse walks the entries
 * once, stores the sound ones and sets "sameAs" entries aside, then resolves those and finally
 * looks for required keys that are absent. Problems are collected rather than thrown, so one run
 * reports them all. Lookups go through the index to a position in entries, which is how several
 * keys can share one set of strings.
 */
#include "localization/TextTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/JsonRead.h"

namespace {

using Json = nlohmann::json;

// Counts occurrences that do not overlap; what must not be empty, or the search would never
// advance.
size_t Count(std::string_view s, std::string_view what) {
  size_t n = 0;
  for (size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

bool Contains(const std::vector<std::string_view>& list, std::string_view key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

TextTable TextTable::Parse(std::string_view file, std::string_view json, const Rules& rules,
                           std::vector<std::string>& errors) {
  TextTable table;
  const std::string where(file);
  auto fail = [&](const std::string& what) { errors.push_back(where + ": " + what); };

  std::string why;
  std::optional<Json> read = engine::JsonRead::Parse(json, why);
  if (!read) {
    fail("not readable JSON: " + why);
    return table;
  }
  Json& root = *read;
  // The order of these tests matters: root is not const, so root["entries"] on an object without
  // that key would insert a null one.
  if (!root.is_object() || !root.contains("entries") || !root["entries"].is_object()) {
    fail("expected {\"entries\": {KEY: {LANGUAGE: text, ...}, ...}}");
    return table;
  }

  // Resolved only after the loop, because an entry may name one that comes later.
  std::map<std::string, std::string> aliases;  // key → the key it shares
  for (const auto& [key, value] : root["entries"].items()) {
    const std::string entry = "entry \"" + key + "\"";
    if (rules.onlyRequiredKeys && !Contains(rules.requiredKeys, key)) {
      fail(entry + ": no such key in this table");
      continue;
    }
    if (!value.is_object()) {
      fail(entry + ": expected an object of languages");
      continue;
    }
    if (value.contains("sameAs")) {
      if (value.size() != 1 || !value["sameAs"].is_string())
        fail(entry + ": \"sameAs\" takes one key and nothing beside it");
      else
        aliases[key] = value["sameAs"].get<std::string>();
      continue;
    }
    Strings strings;
    // Cleared instead of leaving at the first problem, so that each faulty language of the entry
    // gets its own line.
    bool sound = true;
    for (const auto& [language, text] : value.items())
      if (!LanguageTable::FindByName(language)) fail(entry + ": \"" + language + "\" is no language"), sound = false;
    for (const LanguageInfo& language : LanguageTable::All()) {
      const std::string at = entry + ", " + std::string(language.name) + ": ";
      auto it = value.find(std::string(language.name));
      if (it == value.end()) {
        fail(at + "missing (give the text, \"\" for none, or null for the English text)");
        sound = false;
      } else if (it->is_null() && language.key == LanguageKey::English) {
        fail(at + "the English text is every language's fallback and cannot be null");
        sound = false;
      } else if (it->is_string()) {
        std::string s = it->get<std::string>();
        if (Contains(rules.phraseKeys, key) && Count(s, "{0}") != 1) {
          fail(at + "a phrase holds \"{0}\" exactly once, where the name goes");
          sound = false;
        }
        strings[static_cast<size_t>(language.key)] = std::move(s);
      } else if (!it->is_null()) {
        fail(at + "expected a text or null");
        sound = false;
      }
    }
    if (!sound) continue;
    // The size before the push is the new entry's position: the first sound entry gets 0.
    table.index[key] = table.entries.size();
    table.entries.push_back(std::move(strings));
  }
  // Only one step of sharing is allowed. With A → B and B → C, B takes C's strings but A is
  // refused, whatever order the map visits them in.
  for (const auto& [key, target] : aliases) {
    auto it = table.index.find(target);
    if (it == table.index.end() || aliases.count(target))
      fail("entry \"" + key + "\": \"sameAs\" names \"" + target + "\", which is no entry with texts");
    else
      table.index[key] = it->second;
  }
  // An entry that is present but was refused above already has its own error, so it is not also
  // called missing.
  for (std::string_view key : rules.requiredKeys)
    if (!table.index.count(key) && !root["entries"].contains(std::string(key)))
      fail("entry \"" + std::string(key) + "\" is missing");
  return table;
}

const TextTable::Strings* TextTable::Entry(std::string_view key) const {
  auto it = index.find(key);
  return it == index.end() ? nullptr : &entries[it->second];
}

// The view points into the table's own strings and must not outlive them.
std::optional<std::string_view> TextTable::Find(std::string_view key, LanguageKey language) const {
  const Strings* strings = Entry(key);
  if (!strings || !LanguageTable::Find(language)) return std::nullopt;
  const auto& own = (*strings)[static_cast<size_t>(language)];
  // English can be dereferenced unchecked because Parse stores no entry whose English is null or
  // missing.
  return own ? *own : *(*strings)[static_cast<size_t>(LanguageKey::English)];
}

bool TextTable::FallsBack(std::string_view key, LanguageKey language) const {
  const Strings* strings = Entry(key);
  return strings && LanguageTable::Find(language) && !(*strings)[static_cast<size_t>(language)];
}

std::vector<std::string> TextTable::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, i] : index) keys.push_back(key);
  return keys;
}
