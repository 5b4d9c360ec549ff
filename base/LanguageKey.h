#pragma once
// The display languages. The numbers are stored in the language file and index the rows of
// the language window, so they never change.
#include <cstdint>

enum class LanguageKey : std::int32_t {
  English = 0,
  ChinaSimplified = 1,
  ChinaTraditional = 2,
  Deutsch = 3,
  Japanese = 4,
  Espanol = 5,
  Francais = 6,
  Portugues = 7,
  Italiano = 8,
  Russian = 9,
  Korean = 10,
  BahasaIndonesia = 11,
  BahasaMelayu = 12,
  Turkce = 13,
  Tiengviet = 14,
  // "The current language" where a language is asked for; never the current language itself.
  None = 15,
};
