#pragma once
// The interface's words and the save windows' phrases (two questions, two notices of a file
// that failed), in the current language at the moment of the call. Lookups never fail: what
// is missing is empty.
#include <string>

#include "localization/LocalizeKey.h"

class LTWord {
 public:
  static std::string Word(LocalizeKey key);
  // "The file NAME exists ..." and "Are you sure you want to delete NAME?" in the current
  // language; where the name stands differs by language.
  static std::string Overwrite(const std::string& name);
  static std::string SaveDelete(const std::string& name);
  // "The saved game NAME cannot be read" and "The game cannot be saved as NAME".
  static std::string LoadFailed(const std::string& name);
  static std::string SaveFailed(const std::string& name);
};
