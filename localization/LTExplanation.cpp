/*
 * Turns an actor name or a research type into a key and looks it up in the matching text table.
 */
#include "localization/LTExplanation.h"

#include "localization/TextLookup.h"
#include "localization/TextTables.h"
#include "localization/UpgradeKeys.h"

std::string LTExplanation::ActorExplanation(const std::string& englishName) {
  return TextLookup::Text(TextTables::ActorExplanations(), englishName);
}

std::string LTExplanation::UpgradeName(UpgradeType type) {
  auto key = ResearchKeyName(type);
  // A type may have no key, so it is tested before it is dereferenced.
  return key ? TextLookup::Text(TextTables::UpgradeNames(), *key) : std::string();
}

std::string LTExplanation::UpgradeExplanation(UpgradeType type) {
  auto key = ResearchKeyName(type);
  return key ? TextLookup::Text(TextTables::UpgradeExplanations(), *key) : std::string();
}
