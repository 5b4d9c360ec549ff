#pragma once
// The game's built-in text tables, read from their files on first use and kept. A table
// file with problems is logged, one line per problem, and its sound entries still serve;
// lookups of what is missing give the empty string.
#include <string>
#include <vector>

#include "localization/TextTable.h"

class TextTables {
 public:
  static const TextTable& Words();                // by LocalizeKey name
  static const TextTable& ActorExplanations();    // by English actor name
  static const TextTable& UpgradeNames();         // by UpgradeType name
  static const TextTable& UpgradeExplanations();  // by UpgradeType name
  static const TextTable& Notices();              // the wave clock, banners and notices
  static const TextTable& PlayControls();         // pause, speed, autosave, Continue
  static const TextTable& Refusals();             // by refusal name
  static const TextTable& GameRecord();           // by LTRecord key: a game's figures, its end, save rows
  static const TextTable& Hints();                // the first-game guide, by hint name
  static const TextTable& HelpCard();             // the card of keys and gestures
  static const TextTable& SettingsWords();        // the settings window's words
  static const TextTable& SaveTransfer();         // the load window's export and import

  // Reads every built-in table afresh and returns each problem found (none when sound).
  static std::vector<std::string> Check();

 private:
  struct Set;
  static Set Read(std::vector<std::string>& errors);
  static const Set& Loaded();
};
