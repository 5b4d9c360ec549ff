#pragma once
// One string per display language: the data that a text holder on a template carries. Both
// an actor's name and a window's bound text hold it; the language table says which field
// belongs to which language.
#include <string>

#include "base/LanguageKey.h"

struct LanguageStrings {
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

  // The string of a language (0..14); nullptr for None or anything outside the fifteen.
  const std::string* Field(LanguageKey language) const;
  std::string* Field(LanguageKey language);
};
