#pragma once
// A table's text in the current language, read at the moment of the call so that texts
// built after a language change are in the new language.
#include <string>
#include <string_view>

#include "localization/TextTable.h"

class TextLookup {
 public:
  // The entry's string in the current language; empty for an unknown key or when the
  // current language is none of the fifteen.
  static std::string Text(const TextTable& table, std::string_view key);
};
