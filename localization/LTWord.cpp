/*
 * Looks up interface words by the name that belongs to their key number, and sends the four save
 * phrases through Phrase, which puts the save name in.
 */
#include "localization/LTWord.h"

#include "localization/TextLookup.h"
#include "localization/TextTables.h"

namespace {

// The phrase of the current language with the name where its "{0}" stands.
std::string Phrase(LocalizeKey key, const std::string& name) {
  std::string phrase = TextLookup::Text(TextTables::Words(), kLocalizeKeyNames[static_cast<size_t>(key)]);
  // Replaces the first "{0}", 3 characters long: "Load {0}?" with "Alpha" gives "Load Alpha?". A
  // text without it stays as it is.
  if (auto at = phrase.find("{0}"); at != std::string::npos) phrase.replace(at, 3, name);
  return phrase;
}

}  // namespace

std::string LTWord::Word(LocalizeKey key) {
  const auto i = static_cast<std::int32_t>(key);
  // A number outside the names array, such as 28, must stop here before it is used as an index.
  if (i < 0 || i >= static_cast<std::int32_t>(kLocalizeKeyNames.size())) return {};
  switch (key) {
    case LocalizeKey::Overwrite:
    case LocalizeKey::SaveDelete:
    case LocalizeKey::LoadFailed:
    // Asked for without a name, a phrase loses its "{0}" instead of showing it.
    case LocalizeKey::SaveFailed: return Phrase(key, "");
    default: break;
  }
  return TextLookup::Text(TextTables::Words(), kLocalizeKeyNames[static_cast<size_t>(i)]);
}

std::string LTWord::Overwrite(const std::string& name) { return Phrase(LocalizeKey::Overwrite, name); }
std::string LTWord::SaveDelete(const std::string& name) { return Phrase(LocalizeKey::SaveDelete, name); }
std::string LTWord::LoadFailed(const std::string& name) { return Phrase(LocalizeKey::LoadFailed, name); }
std::string LTWord::SaveFailed(const std::string& name) { return Phrase(LocalizeKey::SaveFailed, name); }
