/*
 * Picks one string of a holder, turning None into the current language before the lookup.
 */
#include "localization/LocalizeString.h"

#include "rules/PlayerInfo.h"

const std::string& LocalizeString::Text(LanguageKey language) const {
  if (language == LanguageKey::None) language = PlayerInfo::Instance()->CurrLanguage.value();
  const std::string* text = Field(language);
  return text ? *text : English;
}
