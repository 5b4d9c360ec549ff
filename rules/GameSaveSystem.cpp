/*
 * Keeps saved games, the list of their names and the language choice as files in the persistent
 * data folder. Writing turns a value into a graph, which WriteGraph encodes and hands to
 * SaveFile::Replace; reading takes the bytes from SaveFile::Read to the matching SaveFormat
 * reader. SaveNames is the list in memory, and WriteList writes it out whole, so LoadList has to
 * run before the first save or delete, or the names already on disk would be lost. SetCapture must
 * also come before SaveGame, which gets the game's state through that callback.
 */
#include "rules/GameSaveSystem.h"

#include <algorithm>
#include <memory>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/nrbf/NrbfDump.h"
#include "engine/nrbf/Utf8.h"
#include "localization/LanguageTable.h"
#include "rules/SaveFile.h"
#include "rules/SaveFormat.h"

namespace {

struct SaveState {
  GameSaveSystem::Capture capture;
  std::string library = GameSaveSystem::kDefaultLibrary;
  std::unique_ptr<SaveFormat> format;
};

SaveState& State() {
  static SaveState state;
  return state;
}

// Builds the format on first use and again when the library name has changed since. SetLibraryName
// therefore takes effect at the next call here, and a reference kept from before would then
// dangle.
const SaveFormat& Format() {
  SaveState& s = State();
  if (!s.format || s.format->Library() != s.library) s.format = std::make_unique<SaveFormat>(s.library);
  return *s.format;
}

// `what` only names the file in the log. When encoding fails, Replace is not reached and the file
// on disk stays as it was.
bool WriteGraph(const std::filesystem::path& path, const engine::nrbf::ObjectPtr& graph, const char* what) {
  std::string error;
  auto bytes = Format().Encode(graph, error);
  if (!bytes) {
    engine::Debug::LogError(std::string("GameSaveSystem: cannot encode ") + what + ": " + error);
    return false;
  }
  if (!SaveFile::Replace(path, *bytes, error)) {
    engine::Debug::LogError(std::string("GameSaveSystem: cannot write ") + what + ": " + error);
    return false;
  }
  return true;
}

}  // namespace

void GameSaveSystem::SetCapture(Capture capture) { State().capture = std::move(capture); }

// Inactive actors, bases and actors without hit points are left out of the save without a message.
void GameSaveSystem::AddActor(SaveData& data, const ActorView& actor) {
  if (!actor.active || actor.isBase || actor.currHP <= 0) return;
  static const std::string clone = "(Clone)";
  std::string name = actor.objectName;
  // Removes each "(Clone)" found, so "Tank(Clone)(Clone)" becomes "Tank". The search goes on from
  // the place of the cut, where the next one may now begin.
  for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
  // Filled by position, so the order here must match the order of the fields in the actor record.
  data.actorInfos.push_back({std::move(name), actor.level, actor.levelExp, actor.currHP, actor.x, actor.z});
}

const std::string& GameSaveSystem::LibraryName() { return State().library; }
void GameSaveSystem::SetLibraryName(std::string library) { State().library = std::move(library); }

std::filesystem::path GameSaveSystem::ListPath() { return engine::Application::PersistentDataPath() / "SaveList.QSD"; }
std::filesystem::path GameSaveSystem::LanguagePath() { return engine::Application::PersistentDataPath() / "Language.QSD"; }
// The name goes into the path as it is, so callers must have checked it or taken it from
// SaveNames. Appending the ending keeps dots in the name: "a.b" becomes "a.b.QSD".
std::filesystem::path GameSaveSystem::GamePath(const std::string& name) {
  return engine::Application::PersistentDataPath() / (name + ".QSD");
}

bool GameSaveSystem::IsAcceptedName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 3 is needed because the set ends in a zero character; without it the view would
  // stop before that character and names containing one would pass.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  return engine::nrbf::IsValidUtf8(name);
}

bool GameSaveSystem::IsSaveName(const std::string& name) {
  const auto& names = SaveNames.names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool GameSaveSystem::WriteList() { return WriteGraph(ListPath(), Format().Graph(SaveNames), "the save list"); }

void GameSaveSystem::LoadList() {
  SaveNames = {};
  const std::filesystem::path path = ListPath();
  std::error_code ec;
  // No list file is the normal state before the first save, so this returns an empty list without
  // logging. The error_code form keeps a failing check from throwing.
  if (!std::filesystem::exists(path, ec)) return;
  std::string error;
  auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
  std::optional<SaveList> list;
  if (bytes) list = Format().ReadSaveList(*bytes, error);
  if (!list) {
    engine::Debug::LogError("GameSaveSystem: the save list " + path.string() + " cannot be read (" + error +
                            "); starting with an empty list");
    return;
  }
  // Names come from a file: keep only those a save could have been made under, once each,
  // so that no later load or delete can reach outside the save folder.
  for (std::string& name : list->names) {
    if (!IsAcceptedName(name)) {
      // Dropped only from the list in memory; the file keeps the name until the next WriteList.
      // Duplicates are found against the names taken so far, so A, B, A becomes A, B.
      engine::Debug::LogWarning("GameSaveSystem: the save list holds an unusable name \"" + name + "\"; dropped");
    } else if (IsSaveName(name)) {
      engine::Debug::LogWarning("GameSaveSystem: the save list holds \"" + name + "\" twice; kept once");
    } else {
      SaveNames.names.push_back(std::move(name));
    }
  }
}

LanguageKey GameSaveSystem::LoadLanguage() {
  const std::filesystem::path path = LanguagePath();
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    std::string error;
    auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
    std::optional<std::int32_t> value;
    if (bytes) value = Format().ReadLanguage(*bytes, error);
    if (value && LanguageTable::IsDisplayLanguage(*value)) return static_cast<LanguageKey>(*value);
    // Reading succeeded here, so `error` holds no reason yet; this supplies one for the shared
    // message below.
    if (value) error = "it holds " + std::to_string(*value) + ", which is no display language";
    engine::Debug::LogError("GameSaveSystem: the language file " + path.string() + " cannot be used (" + error +
                            "); following the system language");
  }
  return LanguageTable::ForSystemLanguage(engine::Application::SystemLanguage());
}

bool GameSaveSystem::SaveLanguage(LanguageKey key) {
  auto value = static_cast<std::int32_t>(key);
  // Checked before writing with the same test LoadLanguage applies, so a number it would refuse
  // does not get into the file.
  if (!LanguageTable::IsDisplayLanguage(value)) {
    engine::Debug::LogError("GameSaveSystem.SaveLanguage: " + std::to_string(value) + " is no display language");
    return false;
  }
  return WriteGraph(LanguagePath(), Format().LanguageGraph(value), "the language file");
}

bool GameSaveSystem::SaveGame(const std::string& name) {
  if (!IsAcceptedName(name)) {
    engine::Debug::LogWarning("GameSaveSystem.SaveGame: refused the name \"" + name + "\"");
    return false;
  }
  const Capture& capture = State().capture;
  SaveData data;
  // Covers both a callback that was not set and one that reports there is nothing to save. Either
  // way no file has been touched yet.
  if (!capture || !capture(data)) {
    engine::Debug::LogError("GameSaveSystem.SaveGame: there is no running game to save");
    return false;
  }
  // The game file goes first: should anything fail or the process die before the list is
  // written, the list still only names games that exist.
  const std::filesystem::path path = GamePath(name);
  if (!WriteGraph(path, Format().Graph(data), ("the game \"" + name + "\"").c_str())) return false;
  // Saving over a listed game replaces its file and leaves the list alone, so the name is not
  // added twice.
  if (IsSaveName(name)) return true;

  SaveNames.names.push_back(name);
  if (WriteList()) return true;
  // Undoes both steps for the new name, in memory and on disk, so that a failed save leaves no
  // entry behind. The result of Remove is not looked at, as the save is reported as failed anyway.
  SaveNames.names.pop_back();
  std::string error;
  SaveFile::Remove(path, error);
  return false;
}

// Does not consult SaveNames: an accepted name whose file exists loads even when unlisted. The
// data is only returned; applying it to a game is up to the caller.
std::optional<GameSaveSystem::SaveData> GameSaveSystem::LoadGame(const std::string& name) {
  if (!IsAcceptedName(name)) {
    engine::Debug::LogError("GameSaveSystem.LoadGame: refused the name \"" + name + "\"");
    return std::nullopt;
  }
  const std::filesystem::path path = GamePath(name);
  std::string error;
  auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
  std::optional<SaveData> data;
  if (bytes) data = Format().ReadSaveData(*bytes, error);
  if (!data) engine::Debug::LogError("GameSaveSystem.LoadGame: the saved game \"" + name + "\" cannot be loaded: " + error);
  return data;
}

bool GameSaveSystem::DeleteGame(const std::string& name) {
  auto& names = SaveNames.names;
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return false;
  // The position is kept as a number because erase invalidates the iterator. If B is deleted from
  // A, B, C and the list cannot be written, at = 1 puts B back between A and C.
  const auto at = it - names.begin();
  names.erase(it);
  // The list goes first: a crash between the two steps leaves an unlisted file, never a
  // listed name without its game.
  if (!WriteList()) {
    names.insert(names.begin() + at, name);
    return false;
  }
  std::string error;
  // The list no longer names the game, so a file that cannot be removed only brings a warning and
  // the delete still counts as done.
  if (!SaveFile::Remove(GamePath(name), error))
    engine::Debug::LogWarning("GameSaveSystem.DeleteGame: " + error);
  return true;
}

// Reads the file as a plain object graph, without expecting a save, a list or a language. Each
// step that fails returns nothing with the reason in `error`.
std::optional<std::string> GameSaveSystem::DumpFile(const std::filesystem::path& path, std::string& error) {
  auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
  if (!bytes) return std::nullopt;
  engine::nrbf::ObjectPtr root = Format().Read(*bytes, error);
  if (!root) return std::nullopt;
  auto text = engine::nrbf::NrbfDump::Dump(root);
  if (!text) error = "the dump of " + path.string() + " is too large";
  return text;
}
