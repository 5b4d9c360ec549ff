/*
 * Keeps saved games, the list that names them and the chosen language as separate files in the
 * persistent data folder. A save runs from the capture hook through the encoder to a replaced
 * file, and only then is a new name added to the list. A load runs back through the decoder and,
 * in LoadGame, through the value checks. LoadList fills the list in memory from its file and the
 * folder, so it belongs before the saves, deletes and lookups that consult that list. Hooks,
 * library name and format are shared by the whole process, while the list belongs to the current
 * GameContext.
 */
#include "campaign/GameSaveSystem.h"

#include "base/GameContext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/MessageText.h"
#include "engine/nrbf/NrbfDump.h"
#include "engine/nrbf/Utf8.h"
#include "localization/LanguageTable.h"
#include "campaign/SaveBaseline.h"
#include "campaign/SaveCheck.h"
#include "campaign/SaveFile.h"
#include "campaign/SaveFormat.h"

namespace {

struct SaveState {
  GameSaveSystem::Capture capture;
  GameSaveSystem::Refusal refusal;
  std::string library = GameSaveSystem::kDefaultLibrary;
  std::unique_ptr<SaveFormat> format;
};

SaveState& State() {
  static SaveState state;
  return state;
}

// The format is built on first use and again after SetLibraryName has changed the name. A rebuild
// destroys the old object, so a reference from an earlier call must not be kept across a change of
// library.
const SaveFormat& Format() {
  SaveState& s = State();
  if (!s.format || s.format->Library() != s.library) s.format = std::make_unique<SaveFormat>(s.library);
  return *s.format;
}

// The whole graph is encoded in memory before the file is touched, so an encoding error leaves the
// file on disk as it was. The last argument only names the thing in the log.
bool WriteGraph(const std::filesystem::path& path, const engine::nrbf::ObjectPtr& graph, const char* what) {
  std::string error;
  auto bytes = Format().EncodeReadable(graph, error);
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

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a has. The casts keep bytes above 0x7f from reaching tolower as negative values, which is
// undefined.
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The list and the language file live beside the games: a game of their name would replace
// them, on a file system that ignores letter case in any case of it.
bool IsReservedName(std::string_view name) { return SameLetters(name, "SaveList") || SameLetters(name, "Language"); }

constexpr std::string_view kGameExtension = ".QSD";
// A file with this ending does not end in ".QSD", so the search for games passes over temporaries.
constexpr std::string_view kTempExtension = ".QSD.tmp";

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A name from a file or a flag as the log may show it: one short line.
std::string Printable(std::string_view name) { return engine::MessageText::Cut(name); }

// Every game file in the folder whose name a save may have, as (path, name), in the
// folder's order; the caller sorts.
struct GameFile {
  std::filesystem::directory_entry entry;
  std::string name;
};
// An error on opening or advancing the iterator ends the walk, so a folder that cannot be opened
// gives an empty result. SaveList.QSD and Language.QSD are left out by the name test, which
// refuses reserved names.
std::vector<GameFile> GameFilesInFolder() {
  std::vector<GameFile> files;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(engine::Application::PersistentDataPath(), ec), end; !ec && it != end;
       it.increment(ec)) {
    // Kept apart from ec: an entry whose type cannot be read is skipped without ending the walk.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string file = it->path().filename().string();
    if (!EndsWith(file, kGameExtension)) continue;
    // "Alpha.QSD" gives "Alpha"; a file called just ".QSD" gives an empty name, which the next
    // test refuses.
    std::string name = file.substr(0, file.size() - kGameExtension.size());
    if (GameSaveSystem::IsAcceptedName(name)) files.push_back({*it, std::move(name)});
  }
  return files;
}

}  // namespace

void GameSaveSystem::SetCapture(Capture capture) { State().capture = std::move(capture); }
void GameSaveSystem::SetRefusal(Refusal refusal) { State().refusal = std::move(refusal); }
// An empty answer means saving is allowed, which is also the result when no refusal hook is set.
std::string GameSaveSystem::Refused() { return State().refusal ? State().refusal() : std::string(); }

void GameSaveSystem::AddActor(SaveData& data, const ActorView& actor) {
  // Only active actors with hit points left are saved, and bases are not put in the list.
  if (!actor.active || actor.isBase || actor.currHP <= 0) return;
  if (!std::isfinite(actor.x) || !std::isfinite(actor.z)) {
    // Such an actor could never be placed again; a load would leave it out.
    engine::Debug::LogWarning("GameSaveSystem: " + actor.objectName + " stands at no position; not saved");
    return;
  }
  static const std::string clone = "(Clone)";
  std::string name = actor.objectName;
  // After an erase the search resumes at the same place, where the following text has moved up:
  // "Wall(Clone)(Clone)" loses the first mark at 4, finds the second at 4 again and ends as
  // "Wall".
  for (auto at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
  data.actorInfos.push_back({std::move(name), actor.level, actor.levelExp, actor.currHP, actor.x, actor.z});
}

const std::string& GameSaveSystem::LibraryName() { return State().library; }
void GameSaveSystem::SetLibraryName(std::string library) { State().library = std::move(library); }

std::filesystem::path GameSaveSystem::ListPath() { return engine::Application::PersistentDataPath() / "SaveList.QSD"; }
std::filesystem::path GameSaveSystem::LanguagePath() { return engine::Application::PersistentDataPath() / "Language.QSD"; }
// The name is joined as it stands, so it must have passed NameProblem or be in the list before it
// gets here.
std::filesystem::path GameSaveSystem::GamePath(const std::string& name) {
  return engine::Application::PersistentDataPath() / (name + ".QSD");
}

bool GameSaveSystem::IsAcceptedName(std::string_view name) { return NameProblem(name).empty(); }

// Gives the first rule the name breaks, or an empty string when it is acceptable. Saving,
// importing, reading and both ways of filling the list from files rely on these same rules.
std::string GameSaveSystem::NameProblem(std::string_view name) {
  if (name.empty()) return "the name is empty";
  if (name == "." || name == "..") return "the name is only dots";
  // The length 3 is given because the literal contains a NUL; without it the view would end before
  // that character and NUL would not be searched for.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
    return "the name holds a path separator or a NUL character";
  if (!engine::nrbf::IsValidUtf8(name)) return "the name is not valid UTF-8";
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    return "the name holds a control character (a line break, a tab)";
  // Counted in bytes, not letters: in UTF-8 an accented letter takes two or more.
  if (name.size() > kMaxNameBytes)
    return "the name is longer than " + std::to_string(kMaxNameBytes) + " bytes, more than a file name can hold";
  if (IsReservedName(name)) return "the name is that of the game's own " + std::string(name) + " file";
  return {};
}

bool GameSaveSystem::IsSaveName(const std::string& name) {
  const auto& names = SaveNames().names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The reference is to the live list of the current context: callers change it in place, and
// WriteList then writes what it holds.
GameSaveSystem::SaveList& GameSaveSystem::SaveNames() { return GameContext::Current().Data<SaveList>(); }

// Writes the complete list from memory, so callers change the names first and put them back when
// this returns false.
bool GameSaveSystem::WriteList() { return WriteGraph(ListPath(), Format().Graph(SaveNames()), "the save list"); }

// A missing list and an unreadable one are treated differently: the first is filled by
// AddUnlisted, which decodes each candidate file, the second by RebuildList, which goes by file
// names alone.
void GameSaveSystem::LoadList() {
  // Emptied first, so that loading again does not append to the names already held.
  SaveNames() = {};
  RemoveStaleTemporaries();
  const std::filesystem::path path = ListPath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    AddUnlisted();  // the first save may have been cut short before its list was written
    return;
  }
  std::string error;
  auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
  std::optional<SaveList> list;
  if (bytes) list = Format().ReadSaveList(*bytes, error);
  if (!list) {
    engine::Debug::LogError("GameSaveSystem: the save list " + path.string() + " cannot be read (" + error +
                            "); rebuilding it from the games in the folder");
    RebuildList();
    return;
  }
  // Names come from a file: keep only those a save could have been made under, once each,
  // so that no later load or delete can reach outside the save folder.
  std::unordered_set<std::string> seen;
  seen.reserve(list->names.size());
  for (std::string& name : list->names) {
    // The order of the tests matters: unusable and repeated names are dropped before the count is
    // looked at, so they take up no place. The set stores its own copy of the name, which leaves
    // the original free to be moved into the list.
    if (std::string problem = NameProblem(name); !problem.empty()) {
      engine::Debug::LogWarning("GameSaveSystem: the save list holds an unusable name \"" + Printable(name) + "\" (" +
                                problem + "); dropped");
    } else if (!seen.insert(name).second) {
      engine::Debug::LogWarning("GameSaveSystem: the save list holds \"" + Printable(name) + "\" twice; kept once");
    } else if (SaveNames().names.size() == SaveFormat::kMaxSaveNames) {
      engine::Debug::LogWarning("GameSaveSystem: the save list holds more than " +
                                std::to_string(SaveFormat::kMaxSaveNames) + " names; the rest are left out");
      break;
    } else {
      SaveNames().names.push_back(std::move(name));
    }
  }
  AddUnlisted();
}

// Picks up game files the list does not name, oldest first, and writes the list again if there
// were such files.
void GameSaveSystem::AddUnlisted() {
  std::unordered_set<std::string> listed(SaveNames().names.begin(), SaveNames().names.end());
  struct Found {
    std::filesystem::file_time_type written;
    std::string name;
  };
  std::vector<Found> found;
  for (GameFile& file : GameFilesInFolder()) {
    // Tested before the file is read, so only unlisted files cost a full read and decode.
    if (listed.count(file.name)) continue;
    std::string error;
    auto bytes = SaveFile::Read(file.entry.path(), SaveFormat::kMaxFileBytes, error);
    if (!bytes || !Format().ReadSaveData(*bytes, error)) continue;  // not a game of ours: left alone
    std::error_code timeError;
    // When the time cannot be read, last_write_time gives the earliest possible value, so such a
    // file sorts first.
    found.push_back({file.entry.last_write_time(timeError), std::move(file.name)});
  }
  if (found.empty()) return;
  // Equal times fall back to the name, so the result does not depend on the order in which the
  // folder lists its files.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.written != b.written ? a.written < b.written : a.name < b.name;
  });
  std::string names;
  std::size_t added = 0;
  for (Found& f : found) {
    if (SaveNames().names.size() == SaveFormat::kMaxSaveNames) break;
    // The log names at most three games: with five added it reads "A", "B", "C" and 2 more. The
    // text is taken here because the next step moves the name away.
    if (added < 3) names += (added ? ", \"" : "\"") + Printable(f.name) + "\"";
    SaveNames().names.push_back(std::move(f.name));
    ++added;
  }
  if (added > 3) names += " and " + std::to_string(added - 3) + " more";
  engine::Debug::Log("GameSaveSystem: " + std::to_string(added) + " saved game" + (added == 1 ? "" : "s") +
                     " in the folder missing from the save list added back: " + names);
  // A failed write is not undone: the names stay usable in memory.
  if (!WriteList()) engine::Debug::LogWarning("GameSaveSystem: the save list with the games added back is not written");
}

void GameSaveSystem::RebuildList() {
  SaveNames() = {};
  std::vector<std::string> found;
  for (GameFile& file : GameFilesInFolder()) found.push_back(std::move(file.name));
  // Sorted before the cut below, so which names survive it does not depend on folder order.
  std::sort(found.begin(), found.end());
  if (found.size() > SaveFormat::kMaxSaveNames) {
    engine::Debug::LogWarning("GameSaveSystem: the folder holds more than " + std::to_string(SaveFormat::kMaxSaveNames) +
                              " games; the list keeps the first by name");
    found.resize(SaveFormat::kMaxSaveNames);
  }
  engine::Debug::Log("GameSaveSystem: the save list was rebuilt from " + std::to_string(found.size()) +
                     " game files in the folder");
  // Changes the list in memory only; the file is replaced at the next WriteList.
  SaveNames().names = std::move(found);
}

void GameSaveSystem::RemoveStaleTemporaries() {
  // Only a save cut short (a crash, the process killed) leaves one of these behind.
  std::vector<std::filesystem::path> stale;
  std::error_code ec;
  // Paths are collected first and removed afterwards, so the folder does not change under the
  // iterator.
  for (std::filesystem::directory_iterator it(engine::Application::PersistentDataPath(), ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code typeError;
    if (EndsWith(it->path().filename().string(), kTempExtension) && !it->is_directory(typeError))
      stale.push_back(it->path());
  }
  for (const std::filesystem::path& path : stale) {
    std::string error;
    if (SaveFile::Remove(path, error))
      engine::Debug::Log("GameSaveSystem: removed " + path.string() + ", left by a save cut short");
    else
      engine::Debug::LogWarning("GameSaveSystem: " + error);
  }
}

// The stored choice wins when it can be read and is a display language. Otherwise the system
// language is used: silently when there is no file, with an error logged when there is one.
LanguageKey GameSaveSystem::LoadLanguage() {
  const std::filesystem::path path = LanguagePath();
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    std::string error;
    auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
    std::optional<std::int32_t> value;
    if (bytes) value = Format().ReadLanguage(*bytes, error);
    // The number comes from a file, so it is cast to the enum only after the table has accepted
    // it.
    if (value && LanguageTable::IsDisplayLanguage(*value)) return static_cast<LanguageKey>(*value);
    // Reuses the read error's variable, so one log line covers both an unreadable file and an
    // unknown value.
    if (value) error = "it holds " + std::to_string(*value) + ", which is no display language";
    engine::Debug::LogError("GameSaveSystem: the language file " + path.string() + " cannot be used (" + error +
                            "); following the system language");
  }
  return LanguageTable::ForSystemLanguage(engine::Application::SystemLanguage());
}

bool GameSaveSystem::SaveLanguage(LanguageKey key) {
  auto value = static_cast<std::int32_t>(key);
  // The same test LoadLanguage applies, so a value it would turn down is not written.
  if (!LanguageTable::IsDisplayLanguage(value)) {
    engine::Debug::LogError("GameSaveSystem.SaveLanguage: " + std::to_string(value) + " is no display language");
    return false;
  }
  return WriteGraph(LanguagePath(), Format().LanguageGraph(value), "the language file");
}

// Refusals come before the capture and the capture before the write, so a save turned down by any
// of them leaves an existing game of that name as it was.
bool GameSaveSystem::SaveGame(const std::string& name) {
  if (std::string problem = NameProblem(name); !problem.empty()) {
    engine::Debug::LogWarning("GameSaveSystem.SaveGame: refused the name \"" + Printable(name) + "\": " + problem);
    return false;
  }
  // Only a new name needs a free place: with the list full, saving over a listed game still goes
  // ahead.
  if (!IsSaveName(name) && SaveNames().names.size() >= SaveFormat::kMaxSaveNames) {
    engine::Debug::LogWarning("GameSaveSystem.SaveGame: refused \"" + Printable(name) + "\": the save list is full (" +
                              std::to_string(SaveFormat::kMaxSaveNames) + " games); delete one first");
    return false;
  }
  if (std::string why = Refused(); !why.empty()) {
    engine::Debug::LogWarning("GameSaveSystem.SaveGame: refused \"" + Printable(name) + "\": " + why);
    return false;
  }
  // Whatever an earlier save of this name cut short left behind goes now, whatever follows.
  std::string staleError;
  SaveFile::Remove(SaveFile::TempPath(GamePath(name)), staleError);
  const Capture& capture = State().capture;
  SaveData data;
  // The hook is tested before it is called, since none is set until SetCapture runs; it returns
  // false when there is nothing to capture.
  if (!capture || !capture(data)) {
    engine::Debug::LogError("GameSaveSystem.SaveGame: there is no running game to save");
    return false;
  }
  if (data.actorInfos.size() > SaveFormat::kMaxSavedActors) {
    engine::Debug::LogWarning("GameSaveSystem.SaveGame: \"" + Printable(name) + "\" keeps the first " +
                              std::to_string(SaveFormat::kMaxSavedActors) + " of " +
                              std::to_string(data.actorInfos.size()) + " actors, the most a saved game holds");
    data.actorInfos.resize(SaveFormat::kMaxSavedActors);
  }
  // The game file goes first: should anything fail or the process die before the list is
  // written, the list still only names games that exist.
  const std::filesystem::path path = GamePath(name);
  if (!WriteGraph(path, Format().Graph(data), ("the game \"" + Printable(name) + "\"").c_str())) return false;
  // A listed name needs no change to the list, so saving over an existing game ends here.
  if (IsSaveName(name)) {
    SaveBaseline::Set(std::move(data));  // what is kept now: leaving asks only after a change
    return true;
  }

  SaveNames().names.push_back(name);
  if (WriteList()) {
    SaveBaseline::Set(std::move(data));
    return true;
  }
  // Undoes the new entry: the name just appended is the last one, and its file is removed too, so
  // memory does not list a game whose save was reported as failed.
  SaveNames().names.pop_back();
  std::string error;
  SaveFile::Remove(path, error);
  return false;
}

// ReadGame returns the values as the file holds them; here they also pass through SaveCheck, which
// may change them in place.
std::optional<GameSaveSystem::SaveData> GameSaveSystem::LoadGame(const std::string& name) {
  std::optional<SaveData> data = ReadGame(name);
  if (data) SaveCheck::CheckData(name, *data);
  return data;
}

// The name must be acceptable but need not be in the list. The error text comes from whichever
// step failed, reading the file or decoding it.
std::optional<GameSaveSystem::SaveData> GameSaveSystem::ReadGame(const std::string& name) {
  if (!IsAcceptedName(name)) {
    engine::Debug::LogError("GameSaveSystem.LoadGame: refused the name \"" + Printable(name) + "\": " + NameProblem(name));
    return std::nullopt;
  }
  const std::filesystem::path path = GamePath(name);
  std::string error;
  auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
  std::optional<SaveData> data;
  if (bytes) data = Format().ReadSaveData(*bytes, error);
  if (!data) {
    engine::Debug::LogError("GameSaveSystem.LoadGame: the saved game \"" + Printable(name) + "\" cannot be loaded: " + error);
  }
  return data;
}

// The bytes are decoded only to prove they are a saved game, then written unchanged rather than
// encoded again. The list is handled as in SaveGame, but the baseline is not set.
bool GameSaveSystem::ImportGame(const std::string& name, const std::vector<std::uint8_t>& bytes, std::string& error) {
  // The comma operator stores the message and then returns false; the other failures here use the
  // same form.
  if (std::string problem = NameProblem(name); !problem.empty()) return error = problem, false;
  if (!IsSaveName(name) && SaveNames().names.size() >= SaveFormat::kMaxSaveNames)
    return error = "the save list is full; delete a game first", false;
  if (bytes.size() > SaveFormat::kMaxFileBytes)
    return error = "the file is larger than " + std::to_string(SaveFormat::kMaxFileBytes) + " bytes", false;
  std::string why;
  if (!Format().ReadSaveData(bytes, why)) return error = "the file is not a saved game of Ringhold (" + why + ")", false;
  const std::filesystem::path path = GamePath(name);
  if (!SaveFile::Replace(path, bytes, error)) return false;
  if (IsSaveName(name)) return true;
  SaveNames().names.push_back(name);
  if (WriteList()) return true;
  SaveNames().names.pop_back();
  // The removal gets its own string, so its message cannot mix with the one returned to the
  // caller.
  std::string ignored;
  SaveFile::Remove(path, ignored);
  return error = "the save list cannot be written", false;
}

std::optional<std::vector<std::uint8_t>> GameSaveSystem::ExportGame(const std::string& name, std::string& error) {
  // Only a listed name is turned into a path here.
  if (!IsSaveName(name)) return error = "no saved game \"" + name + "\"", std::nullopt;
  return SaveFile::Read(GamePath(name), SaveFormat::kMaxFileBytes, error);
}

bool GameSaveSystem::DeleteGame(const std::string& name) {
  auto& names = SaveNames().names;
  auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return false;
  // Kept as an index because erase invalidates the iterator. With A, B, C and B deleted, at is 1,
  // and a failed list write puts B back between A and C.
  const auto at = it - names.begin();
  names.erase(it);
  // The list goes first: a crash between the two steps leaves an unlisted file, never a
  // listed name without its game.
  if (!WriteList()) {
    names.insert(names.begin() + at, name);
    return false;
  }
  std::string error;
  if (!SaveFile::Remove(GamePath(name), error))
    engine::Debug::LogWarning("GameSaveSystem.DeleteGame: " + error);
  return true;
}

// Takes any path, not a save name, so the list and language files can be dumped too. Each step
// that fails leaves its reason in error.
std::optional<std::string> GameSaveSystem::DumpFile(const std::filesystem::path& path, std::string& error) {
  auto bytes = SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
  if (!bytes) return std::nullopt;
  engine::nrbf::ObjectPtr root = Format().Read(*bytes, error);
  if (!root) return std::nullopt;
  auto text = engine::nrbf::NrbfDump::Dump(root);
  // Dump has no error argument, so its empty result is put into words here.
  if (!text) error = "the dump of " + path.string() + " is too large";
  return text;
}
