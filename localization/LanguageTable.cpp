/*
 * Holds one constant row per display language and finds rows by number, name or system language.
 * The rows stand in LanguageKey order, so Find indexes by the key's number instead of searching,
 * and moving a row would break it. Each row also carries a pointer to a LanguageStrings member,
 * through which Field picks a language's string from any holder.
 */
#include "localization/LanguageTable.h"

namespace {

using S = LanguageStrings;

// In LanguageKey order. No system language leads to Malay: players reach it in the
// language window. Chinese with no script given starts in English.
constexpr std::array<LanguageInfo, LanguageTable::Count> kLanguages = {{
    {LanguageKey::English, "English", FontGroup::Latin, "English", &S::English},
    {LanguageKey::ChinaSimplified, "ChinaSimplified", FontGroup::CJK, "ChineseSimplified", &S::ChinaSimplified},
    {LanguageKey::ChinaTraditional, "ChinaTraditional", FontGroup::CJK, "ChineseTraditional", &S::ChinaTraditional},
    {LanguageKey::Deutsch, "Deutsch", FontGroup::Latin, "German", &S::Deutsch},
    {LanguageKey::Japanese, "Japanese", FontGroup::CJK, "Japanese", &S::Japanese},
    {LanguageKey::Espanol, "Espanol", FontGroup::Latin, "Spanish", &S::Espanol},
    {LanguageKey::Francais, "Francais", FontGroup::Latin, "French", &S::Francais},
    {LanguageKey::Portugues, "Portugues", FontGroup::Latin, "Portuguese", &S::Portugues},
    {LanguageKey::Italiano, "Italiano", FontGroup::Latin, "Italian", &S::Italiano},
    {LanguageKey::Russian, "Russian", FontGroup::CJK, "Russian", &S::Russian},
    {LanguageKey::Korean, "Korean", FontGroup::Korean, "Korean", &S::Korean},
    {LanguageKey::BahasaIndonesia, "BahasaIndonesia", FontGroup::Latin, "Indonesian", &S::BahasaIndonesia},
    {LanguageKey::BahasaMelayu, "BahasaMelayu", FontGroup::Latin, "", &S::BahasaMelayu},
    {LanguageKey::Turkce, "Turkce", FontGroup::Latin, "Turkish", &S::Turkce},
    {LanguageKey::Tiengviet, "Tiengviet", FontGroup::CJK, "Vietnamese", &S::Tiengviet},
}};

}  // namespace

const std::array<LanguageInfo, LanguageTable::Count>& LanguageTable::All() { return kLanguages; }

// None is 15 and fails the test, as do negative numbers.
bool LanguageTable::IsDisplayLanguage(std::int32_t value) { return value >= 0 && value < Count; }

const LanguageInfo* LanguageTable::Find(LanguageKey key) {
  const auto value = static_cast<std::int32_t>(key);
  // Korean is 10 and gives kLanguages[10]; None gives nullptr, which callers must test for.
  return IsDisplayLanguage(value) ? &kLanguages[static_cast<size_t>(value)] : nullptr;
}

// Names must match exactly, case included: "korean" finds nothing.
const LanguageInfo* LanguageTable::FindByName(std::string_view name) {
  for (const LanguageInfo& l : kLanguages)
    if (l.name == name) return &l;
  return nullptr;
}

LanguageKey LanguageTable::ForSystemLanguage(std::string_view systemLanguage) {
  // Needed because the Malay row has an empty system language, which an empty input would match.
  if (systemLanguage.empty()) return LanguageKey::English;
  for (const LanguageInfo& l : kLanguages)
    if (l.systemLanguage == systemLanguage) return l.key;
  // Names that equal no row's end here, such as plain "Chinese".
  return LanguageKey::English;
}

const std::string* LanguageStrings::Field(LanguageKey language) const {
  const LanguageInfo* info = LanguageTable::Find(language);
  // The member pointer is applied to this object, so the result points into it and is valid only
  // while it exists.
  return info ? &(this->*(info->field)) : nullptr;
}

std::string* LanguageStrings::Field(LanguageKey language) {
  const LanguageInfo* info = LanguageTable::Find(language);
  return info ? &(this->*(info->field)) : nullptr;
}
