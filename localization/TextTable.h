#pragma once
// One text table read from its data file: entry (by key) → language → string. Every entry
// names all fifteen languages; a language given as null has no string of its own and shows
// the entry's English string, and "" is a deliberate empty text. An entry may instead be
// {"sameAs": "OtherKey"} and share that entry's strings. Phrase entries carry "{0}" exactly
// once where a name goes.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/LanguageKey.h"
#include "localization/LanguageTable.h"

class TextTable {
 public:
  // What a table file must hold beyond the common form.
  struct Rules {
    std::vector<std::string_view> requiredKeys;  // entries that must be there
    bool onlyRequiredKeys = false;               // no entry beyond those
    std::vector<std::string_view> phraseKeys;    // entries whose strings hold "{0}" once
  };

  // Reads a table file. Every problem found goes to errors as one line naming the file, the
  // entry, the language and what is wrong; the table holds the entries that were sound.
  static TextTable Parse(std::string_view file, std::string_view json, const Rules& rules,
                         std::vector<std::string>& errors);

  // The string of an entry in a language (English where it has none of its own); nothing
  // for an unknown key or a language outside the fifteen.
  std::optional<std::string_view> Find(std::string_view key, LanguageKey language) const;
  // True when that language of the entry falls back to English.
  bool FallsBack(std::string_view key, LanguageKey language) const;
  std::vector<std::string> Keys() const;

 private:
  using Strings = std::array<std::optional<std::string>, LanguageTable::Count>;  // none: English
  const Strings* Entry(std::string_view key) const;

  std::vector<Strings> entries;
  std::map<std::string, size_t, std::less<>> index;  // key → entry (shared by sameAs)
};
