#include "localization/LocalizeString.h"

#include "rules/PlayerInfo.h"

const std::string* LocalizeString::Field(LanguageKey language) const {
  switch (language) {
    case LanguageKey::English: return &English;
    case LanguageKey::ChinaSimplified: return &ChinaSimplified;
    case LanguageKey::ChinaTraditional: return &ChinaTraditional;
    case LanguageKey::Deutsch: return &Deutsch;
    case LanguageKey::Japanese: return &Japanese;
    case LanguageKey::Espanol: return &Espanol;
    case LanguageKey::Francais: return &Francais;
    case LanguageKey::Portugues: return &Portugues;
    case LanguageKey::Italiano: return &Italiano;
    case LanguageKey::Russian: return &Russian;
    case LanguageKey::Korean: return &Korean;
    case LanguageKey::BahasaIndonesia: return &BahasaIndonesia;
    case LanguageKey::BahasaMelayu: return &BahasaMelayu;
    case LanguageKey::Turkce: return &Turkce;
    case LanguageKey::Tiengviet: return &Tiengviet;
    case LanguageKey::None: break;
  }
  return nullptr;
}

const std::string& LocalizeString::Text(LanguageKey language) const {
  if (language == LanguageKey::None) language = PlayerInfo::Instance()->CurrLanguage.value();
  const std::string* text = Field(language);
  return text ? *text : English;
}
