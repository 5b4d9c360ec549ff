#include "localization/LTNotice.h"

#include "localization/TextLookup.h"
#include "localization/TextTables.h"

std::string LTNotice::Text(std::string_view key) { return TextLookup::Text(TextTables::Notices(), key); }

std::string LTNotice::Phrase(std::string_view key, const std::string& value) {
  std::string phrase = Text(key);
  if (auto at = phrase.find("{0}"); at != std::string::npos) phrase.replace(at, 3, value);
  return phrase;
}
