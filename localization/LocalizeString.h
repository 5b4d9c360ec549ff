#pragma once
// One text in every display language, carried by templates (an actor's name, for example).
// Passive data: the strings are template values and code only reads them.
#include <string>

#include "engine/Component.h"
#include "base/LanguageKey.h"
#include "localization/LanguageStrings.h"

class LocalizeString : public engine::ComponentT<LocalizeString>, public LanguageStrings {
 public:
  // The text in that language; None means the current language, and anything outside the
  // fifteen languages falls back to English. An empty string stays empty.
  const std::string& Text(LanguageKey language) const;
};
