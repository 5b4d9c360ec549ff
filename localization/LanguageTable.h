#pragma once
// The fifteen display languages, written once: the name that templates, text tables and
// the language file's readers use, the font group a language is drawn with, the system
// language that chooses it at first start, and its string on every text holder.
#include <array>
#include <string>
#include <string_view>

#include "base/LanguageKey.h"
#include "localization/LanguageStrings.h"

// Which font of a bound text draws a language.
enum class FontGroup { Latin, CJK, Korean };

struct LanguageInfo {
  LanguageKey key;
  std::string_view name;            // the member name: "Korean", "Tiengviet"
  FontGroup fontGroup;
  std::string_view systemLanguage;  // as the platform reports it; empty: never chosen at start
  std::string LanguageStrings::*field;
};

class LanguageTable {
 public:
  static constexpr int Count = 15;

  // Every language, indexed by its LanguageKey number.
  static const std::array<LanguageInfo, Count>& All();
  // The row of a language; nullptr for None and for numbers outside 0..14.
  static const LanguageInfo* Find(LanguageKey key);
  static const LanguageInfo* FindByName(std::string_view name);
  // True for the numbers of the fifteen languages (what a language file may hold).
  static bool IsDisplayLanguage(std::int32_t value);
  // The language a system language starts the game in: English for any it does not know.
  static LanguageKey ForSystemLanguage(std::string_view systemLanguage);
};
