#pragma once
// One text in every display language, carried by templates (an actor's name, for example).
// Passive data: the strings are template values and code only reads them.
#include <string>

#include "engine/Component.h"
#include "localization/LanguageKey.h"

class LocalizeString : public engine::ComponentT<LocalizeString> {
 public:
  // The text in that language; None means the current language, and anything outside the
  // fifteen languages falls back to English. An empty string stays empty.
  const std::string& Text(LanguageKey language) const;

  // The string field of a language (0..14); nullptr outside that range.
  const std::string* Field(LanguageKey language) const;

  // Template data, in declaration order.
  std::string Korean;
  std::string English;
  std::string ChinaSimplified;
  std::string ChinaTraditional;
  std::string Deutsch;
  std::string Japanese;
  std::string Espanol;
  std::string Francais;
  std::string Portugues;
  std::string Italiano;
  std::string Russian;
  std::string BahasaIndonesia;
  std::string BahasaMelayu;
  std::string Turkce;
  std::string Tiengviet;
};
