/*
 * Moves saves between the game's store and files the player chooses, and reports in message boxes.
 * Export gets the bytes from GameSaveSystem and offers them as a file. Import derives a save name
 * from the picked file, asks first when that name is already listed, and ends in Store. On failure
 * the detailed error goes to the log and the player sees a shorter text.
 */
#include "ui/SaveTransfer.h"

#include <cctype>
#include <utility>
#include <vector>

#include "campaign/GameSaveSystem.h"
#include "engine/Debug.h"
#include "engine/PlayerFiles.h"
#include "localization/LTWord.h"
#include "localization/TextLookup.h"
#include "localization/TextTables.h"
#include "ui/Window_MessageBox.h"

namespace {

std::string Text(const char* key, const std::string& name = "") {
  std::string text = TextLookup::Text(TextTables::SaveTransfer(), key);
  // Only the first "{0}" is filled in; a text without one is used as it stands and the name is
  // ignored.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

void Tell(const std::string& text) { Window_MessageBox::Ask(text, Window_MessageBox::OK, nullptr); }

void Store(const std::string& name, const std::vector<std::uint8_t>& bytes, const std::string& fileName,
           const std::function<void(const std::string&)>& imported) {
  std::string error;
  if (!GameSaveSystem::ImportGame(name, bytes, error)) {
    engine::Debug::LogWarning("SaveTransfer: " + fileName + " was not imported: " + error);
    return Tell(Text("ImportFailed", fileName));
  }
  // Runs only after a successful import, and before the player is told.
  if (imported) imported(name);
  Tell(Text("Imported", name));
}

}  // namespace

std::string SaveTransfer::NameOfFile(const std::string& fileName) {
  std::string name = fileName;
  // A file called just ".QSD" keeps its name, since cutting it would leave an empty one; "a.qsd"
  // becomes "a".
  if (name.size() > 4) {
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (end == ".QSD") name.resize(name.size() - 4);
  }
  return name;
}

void SaveTransfer::Export(const std::string& name) {
  if (name.empty()) return Tell(Text("NothingToExport"));
  if (!engine::PlayerFiles::CanChoose()) return Tell(Text("NoFileChooser"));
  std::string error;
  auto bytes = GameSaveSystem::ExportGame(name, error);
  if (!bytes) {
    engine::Debug::LogWarning("SaveTransfer: " + name + " cannot be exported: " + error);
    return Tell(Text("ExportFailed", name));
  }
  engine::PlayerFiles::Offered offered = engine::PlayerFiles::Offer(name + ".QSD", *bytes);
  if (!offered.error.empty()) {
    engine::Debug::LogWarning("SaveTransfer: " + name + " cannot be exported: " + offered.error);
    return Tell(Text("ExportFailed", name));
  }
  // An offer that reports neither an error nor done ends without a message.
  if (offered.done) Tell(Text("Exported", offered.where));
}

void SaveTransfer::Import(std::function<void(const std::string& name)> imported) {
  if (!engine::PlayerFiles::CanChoose()) return Tell(Text("NoFileChooser"));
  engine::PlayerFiles::Pick([imported = std::move(imported)](const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    const std::string name = NameOfFile(fileName);
    if (!GameSaveSystem::IsSaveName(name)) return Store(name, bytes, fileName, imported);
    // The same name as a listed game: the player says whether it is replaced.
    std::vector<std::uint8_t> kept = bytes;
    // The confirmation carries its own copy of the bytes, because the picker's reference need not
    // outlive this handler.
    Window_MessageBox::Ask(LTWord::Overwrite(name), Window_MessageBox::OK_Cancle,
                           [name, kept, fileName, imported] { Store(name, kept, fileName, imported); });
  });
}
