/*
 * Finds a key's text for the current language and copies it out of the table.
 */
#include "localization/TextLookup.h"

#include "rules/PlayerInfo.h"

std::string TextLookup::Text(const TextTable& table, std::string_view key) {
  auto text = table.Find(key, PlayerInfo::Instance()->CurrLanguage.value());
  return text ? std::string(*text) : std::string();
}
