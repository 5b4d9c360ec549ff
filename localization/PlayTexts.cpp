/*
 * Looks up the time controls' entries in the PlayControls table, either as finished text or copied
 * into a bound widget in every language.
 */
#include "localization/PlayTexts.h"

#include "localization/LanguageTable.h"
#include "localization/LocalizeText.h"
#include "localization/TextLookup.h"
#include "localization/TextTables.h"

std::string PlayTexts::Text(std::string_view key) { return TextLookup::Text(TextTables::PlayControls(), key); }

std::string PlayTexts::Phrase(std::string_view key, const std::string& value) {
  std::string phrase = Text(key);
  // Replaces the first "{0}" only, three characters long; a text without one comes back unchanged
  // and value is dropped.
  if (auto at = phrase.find("{0}"); at != std::string::npos) phrase.replace(at, 3, value);
  return phrase;
}

void PlayTexts::Bind(LocalizeText* text, std::string_view key) {
  if (!text) return;
  const TextTable& table = TextTables::PlayControls();
  for (int i = 0; i < LanguageTable::Count; ++i) {
    auto language = static_cast<LanguageKey>(i);
    if (std::string* field = text->Field(language)) *field = std::string(table.Find(key, language).value_or(""));
  }
  text->Refresh();
}
