/*
 * Reads the built-in table files into one Set, giving each file its own rules on required keys and
 * phrases. Read does the work for both users: Loaded keeps its result for the whole run and logs
 * the problems, while Check throws the tables away and returns the problems. The public accessors
 * all go through Loaded, so the first call to any of them reads all twelve tables.
 */
#include "localization/TextTables.h"

#include <string_view>

#include "engine/Debug.h"
#include "localization/BuiltInTextFiles.h"
#include "localization/LTRecord.h"
#include "localization/LocalizeKey.h"
#include "localization/LTRefusal.h"
#include "localization/NoticeKeys.h"
#include "localization/PlayTexts.h"
#include "localization/PlayerHelpKeys.h"
#include "localization/UpgradeKeys.h"

struct TextTables::Set {
  TextTable words, actors, upgradeNames, upgradeExplanations, refusals, gameRecord, saveTransfer;
  TextTable notices;
  TextTable playControls;
  TextTable hints, helpCard, settingsWords;
};

namespace {

// An absent file is reported here and gives an empty view.
std::string_view FileBytes(std::string_view name, std::vector<std::string>& errors) {
  for (const TextTableFile& f : BuiltInTextTableFiles())
    if (f.name == name) return f.bytes;
  errors.push_back(std::string(name) + ": the text table is not built into the game");
  return {};
}

TextTable ReadTable(std::string_view name, const TextTable::Rules& rules, std::vector<std::string>& errors) {
  std::string_view bytes = FileBytes(name, errors);
  // Stops here so that an absent file, already reported, does not add a JSON error as well.
  if (bytes.empty()) return {};
  return TextTable::Parse(name, bytes, rules, errors);
}

}  // namespace

// Each Rules value gives, in order, the required keys, whether other keys are refused, and the
// phrase keys. The key arrays are the same constants the rest of the code uses, so a key added
// there must also be added to its data file.
TextTables::Set TextTables::Read(std::vector<std::string>& errors) {
  TextTable::Rules words{{kLocalizeKeyNames.begin(), kLocalizeKeyNames.end()}, true, {"Overwrite", "SaveDelete", "LoadFailed", "SaveFailed"}};
  // Nothing is required and no key is refused: this table alone accepts whatever entries its file
  // holds.
  TextTable::Rules actors{};
  // Shared by the names and the explanations, so both tables must cover the same researches.
  TextTable::Rules upgrades{{kResearchKeyNames.begin(), kResearchKeyNames.end()}, true, {}};
  Set set;
  set.words = ReadTable("Words.json", words, errors);
  set.actors = ReadTable("ActorExplanations.json", actors, errors);
  set.upgradeNames = ReadTable("UpgradeNames.json", upgrades, errors);
  set.upgradeExplanations = ReadTable("UpgradeExplanations.json", upgrades, errors);
  TextTable::Rules notices{{kNoticeTextKeys.begin(), kNoticeTextKeys.end()}, true, {kNoticePhraseKeys.begin(), kNoticePhraseKeys.end()}};
  set.notices = ReadTable("Notices.json", notices, errors);
  TextTable::Rules play{{kPlayControlKeys.begin(), kPlayControlKeys.end()}, true, {"Slowed", "Autosaved", "AutosaveName"}};
  set.playControls = ReadTable("PlayControls.json", play, errors);
  set.refusals = ReadTable("Refusals.json", TextTable::Rules{{kRefusalNames.begin(), kRefusalNames.end()}, true, {}}, errors);
  TextTable::Rules record{{LTRecord::kKeys.begin(), LTRecord::kKeys.end()}, true, {"SaveRowWave", "SaveRowKills"}};
  set.gameRecord = ReadTable("GameRecord.json", record, errors);
  set.hints = ReadTable("Hints.json", {{kHintTextKeys.begin(), kHintTextKeys.end()}, true, {}}, errors);
  set.helpCard = ReadTable("HelpCard.json", {{kHelpCardKeys.begin(), kHelpCardKeys.end()}, true, {}}, errors);
  set.settingsWords = ReadTable("SettingsWords.json", {{kSettingsWordKeys.begin(), kSettingsWordKeys.end()}, true, {}}, errors);
  TextTable::Rules transfer{{"Imported", "ImportFailed", "Exported", "ExportFailed", "NothingToExport", "NoFileChooser"},
                            true, {"Imported", "ImportFailed", "Exported", "ExportFailed"}};
  set.saveTransfer = ReadTable("SaveTransfer.json", transfer, errors);
  return set;
}

const TextTables::Set& TextTables::Loaded() {
  // A function's static is initialised once, on the first call, so the files are read and their
  // problems logged a single time. The references handed out stay good until the program ends, and
  // a change of language needs no new read, since each entry holds its strings for all languages.
  static const Set set = [] {
    std::vector<std::string> errors;
    Set read = Read(errors);
    for (const std::string& e : errors) engine::Debug::LogError("Text tables: " + e);
    return read;
  }();
  return set;
}

std::vector<std::string> TextTables::Check() {
  std::vector<std::string> errors;
  // The returned Set is dropped; only the errors matter, and the tables kept by Loaded are not
  // touched.
  Read(errors);
  return errors;
}

const TextTable& TextTables::Words() { return Loaded().words; }
const TextTable& TextTables::ActorExplanations() { return Loaded().actors; }
const TextTable& TextTables::UpgradeNames() { return Loaded().upgradeNames; }
const TextTable& TextTables::UpgradeExplanations() { return Loaded().upgradeExplanations; }
const TextTable& TextTables::Notices() { return Loaded().notices; }
const TextTable& TextTables::PlayControls() { return Loaded().playControls; }
const TextTable& TextTables::Refusals() { return Loaded().refusals; }
const TextTable& TextTables::GameRecord() { return Loaded().gameRecord; }
const TextTable& TextTables::Hints() { return Loaded().hints; }
const TextTable& TextTables::HelpCard() { return Loaded().helpCard; }
const TextTable& TextTables::SettingsWords() { return Loaded().settingsWords; }
const TextTable& TextTables::SaveTransfer() { return Loaded().saveTransfer; }
