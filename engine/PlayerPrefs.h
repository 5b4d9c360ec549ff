#pragma once
// The preference store: integer values by key, kept in <config>/prefs.json.
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static void DeleteKey(const std::string& key);
  // Writes the store to disk (safely: a temporary file renamed over the old one).
  static bool Save();
  // Forgets what was read so the next use reads the file again (tests, a new config folder).
  static void Reload();
};

}  // namespace engine
