/*
 * Keeps the preferences in one in-memory map that is read from disk on first use. Every access
 * goes through Loaded, so a set value cannot be overwritten by a later first read. Changes stay in
 * memory until Save writes the whole map; Reload drops unsaved ones.
 */
#include "engine/PlayerPrefs.h"

#include <fstream>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/JsonRead.h"
#include "engine/MessageText.h"
#include "engine/PersistentStore.h"

namespace engine {
namespace {

struct Store {
  bool loaded = false;
  std::map<std::string, int> values;
};

Store& TheStore() {
  static Store s;
  return s;
}

std::filesystem::path StorePath() { return Application::ConfigPath() / "prefs.json"; }

Store& Loaded() {
  Store& s = TheStore();
  if (s.loaded) return s;
  // Set before reading, so a bad file is reported once and not on each access.
  s.loaded = true;
  s.values.clear();
  std::error_code ec;
  // symlink_status does not follow links, so a link to a missing target goes on to the read
  // instead of counting as no file.
  if (!std::filesystem::exists(std::filesystem::symlink_status(StorePath(), ec))) return s;
  std::string error;
  std::optional<nlohmann::json> read = JsonRead::ReadFile(StorePath(), JsonRead::kMaxFileBytes, error);
  if (!read || !read->is_object()) {
    Debug::LogWarning("preferences at " + StorePath().string() + " cannot be read (" +
                      (read ? "not an object of whole numbers by key" : error) + "); using the defaults");
    return s;
  }
  const nlohmann::json& j = *read;
  for (auto& [key, value] : j.items()) {
    // The unsigned test catches values beyond long long: 18446744073709551615 converts to -1 and
    // would pass the range checks.
    bool whole = value.is_number_integer() && value.get<long long>() >= std::numeric_limits<int>::min() &&
                 value.get<long long>() <= std::numeric_limits<int>::max() &&
                 !(value.is_number_unsigned() && value.get<unsigned long long>() > std::numeric_limits<int>::max());
    if (whole)
      s.values[key] = value.get<int>();
    else
      Debug::LogWarning("preferences at " + StorePath().string() + ": \"" + MessageText::Cut(key) + "\" is " +
                        MessageText::Dump(value) + ", not a whole number; using its default");
  }
  return s;
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.count(key) != 0; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  auto& v = Loaded().values;
  auto it = v.find(key);
  return it == v.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Loaded().values[key] = value; }
void PlayerPrefs::DeleteKey(const std::string& key) { Loaded().values.erase(key); }

bool PlayerPrefs::Save() {
  // Starts as an object so that an empty store is written as {} and not null, which Loaded would
  // refuse.
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : Loaded().values) j[k] = v;
  std::error_code ec;
  std::filesystem::create_directories(Application::ConfigPath(), ec);
  std::filesystem::path temp = StorePath();
  temp += ".tmp";
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump(2) << "\n";
    if (!out) {
      Debug::LogError("cannot write preferences to " + temp.string());
      return false;
    }
  }
  std::filesystem::rename(temp, StorePath(), ec);
  if (ec) {
    Debug::LogError("cannot replace preferences: " + ec.message());
    return false;
  }
  // Reached only after the rename, when the new file is in place.
  PersistentStore::Changed();
  return true;
}

void PlayerPrefs::Reload() { TheStore().loaded = false; }

}  // namespace engine
