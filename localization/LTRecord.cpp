/*
 * Looks up record texts by key and puts values into phrases.
 */
#include "localization/LTRecord.h"

#include "localization/TextLookup.h"
#include "localization/TextTables.h"

std::string LTRecord::Text(std::string_view key) { return TextLookup::Text(TextTables::GameRecord(), key); }

std::string LTRecord::Phrase(std::string_view key, const std::string& value) {
  std::string phrase = Text(key);
  // Replaces the first "{0}" only, 3 being its length: "Wave {0}" with "7" gives "Wave 7". A text
  // without it, even an empty one, is returned unchanged.
  if (auto at = phrase.find("{0}"); at != std::string::npos) phrase.replace(at, 3, value);
  return phrase;
}
