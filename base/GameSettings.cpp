/*
 * Holds the player's settings in memory and keeps them in step with a JSON file. Open attaches the
 * object to the file, and Read resets the fields to defaults and then lays the file's valid values
 * over them. A setter changes its field, then goes through Changed, which saves first and calls
 * the listeners second. Save merges the fields into what the file holds at that moment and swaps
 * the result in by a rename. Two flags steer this: without attached the file is never touched, and
 * without writes it is only read.
 */
#include "base/GameSettings.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/Debug.h"

namespace {

// Read and Save share these names. Renaming one makes an existing file's value look like an
// unowned key: it stays in the file while the setting falls back to its default.
constexpr const char* kMusicVolume = "musicVolume";
constexpr const char* kEffectsVolume = "effectsVolume";
constexpr const char* kFullscreen = "fullscreen";
constexpr const char* kInterfaceScale = "interfaceScale";
constexpr const char* kExtraHpBars = "extraHpBars";
constexpr const char* kMinimap = "minimap";
constexpr const char* kHints = "hints";
constexpr const char* kEffectsQuality = "effectsQuality";
constexpr const char* kColourBlind = "colourBlind";
constexpr const char* kHintsSeen = "hintsSeen";

std::string Where() { return "settings at " + GameSettings::FilePath().string(); }

// dump() prints the value as JSON, so the text "50" shows with its quotes and can be told from the
// number 50.
void Warn(const std::string& key, const nlohmann::json& value, const std::string& wanted, const std::string& used) {
  engine::Debug::LogWarning(Where() + ": \"" + key + "\" is " + value.dump() + ", not " + wanted + "; using " + used);
}

// The file as an object, or null when it is absent; a file that is not a JSON object is
// reported (when told to) and read as absent.
nlohmann::json ReadFile(bool report, bool& unreadable) {
  // Absent and unreadable both return null; only this flag separates them, and Save relies on it.
  // An empty file counts as unreadable, since empty text is not valid JSON.
  unreadable = false;
  std::ifstream in(GameSettings::FilePath());
  if (!in) return nullptr;
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_object()) return j;
  unreadable = true;
  if (report)
    engine::Debug::LogWarning(Where() + " cannot be read (" + (j.is_discarded() ? "not valid JSON" : "not an object of settings by key") +
                              "); using the defaults");
  return nullptr;
}

// value must already hold the default, because it is left alone when the key is missing or
// rejected. With "musicVolume": 150 the range test fails, so 100 stays and is named in the
// warning.
void ReadInt(const nlohmann::json& file, const char* key, int lo, int hi, int& value) {
  auto it = file.find(key);
  if (it == file.end()) return;
  int fallback = value;
  // The range is tested as long long before narrowing: 4294967346 would otherwise wrap to 50 as a
  // 32-bit int and pass. A number written as 80.0 is a float and is refused.
  if (it->is_number_integer() && it->get<long long>() >= lo && it->get<long long>() <= hi)
    value = it->get<int>();
  else
    Warn(key, *it, "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi), std::to_string(fallback));
}

void ReadBool(const nlohmann::json& file, const char* key, bool& value) {
  auto it = file.find(key);
  if (it == file.end()) return;
  if (it->is_boolean())
    value = it->get<bool>();
  else
    Warn(key, *it, "true or false", value ? "true" : "false");
}

}  // namespace

GameSettings& GameSettings::Current() {
  static GameSettings* settings = new GameSettings();  // kept for the whole run, past static destruction too
  return *settings;
}

void GameSettings::Open(bool writeBack) {
  // The flags come before Read, which stops at the defaults while attached is false.
  attached = true;
  writes = writeBack;
  Read();
  changed.Call();
}

void GameSettings::Close() {
  attached = writes = false;
  Defaults();
  changed.Call();
}

std::filesystem::path GameSettings::FilePath() { return engine::Application::ConfigPath() / "settings.json"; }

void GameSettings::Defaults() {
  musicVolume = effectsVolume = 100;
  fullscreen = colourBlind = false;
  interfaceScale = 100;
  extraHpBars = minimap = hints = true;
  effects = EffectsQuality::High;
  hintsSeen.clear();
  // Keys set through SetOther are dropped here too, so after Reload only those that reached the
  // file are still found.
  others = nlohmann::json::object();
}

void GameSettings::Read() {
  Defaults();
  if (!attached) return;
  bool unreadable = false;
  nlohmann::json file = ReadFile(true, unreadable);
  if (!file.is_object()) return;
  ReadInt(file, kMusicVolume, 0, 100, musicVolume);
  ReadInt(file, kEffectsVolume, 0, 100, effectsVolume);
  ReadBool(file, kFullscreen, fullscreen);
  ReadInt(file, kInterfaceScale, kMinScale, kMaxScale, interfaceScale);
  ReadBool(file, kExtraHpBars, extraHpBars);
  ReadBool(file, kMinimap, minimap);
  ReadBool(file, kHints, hints);
  ReadBool(file, kColourBlind, colourBlind);
  if (auto it = file.find(kEffectsQuality); it != file.end()) {
    // The default is already High, so "high" needs no assignment. The match is exact: "Low" is
    // warned about.
    if (*it == "low") effects = EffectsQuality::Low;
    else if (*it != "high") Warn(kEffectsQuality, *it, "\"high\" or \"low\"", "\"high\"");
  }
  if (auto it = file.find(kHintsSeen); it != file.end()) {
    // One element that is not a string rejects the whole list; an empty list is accepted.
    bool names = it->is_array() && std::all_of(it->begin(), it->end(), [](const nlohmann::json& n) { return n.is_string(); });
    if (names) {
      // Repeats are dropped and first-seen order is kept: ["a", "b", "a"] becomes a, b.
      for (const auto& n : *it)
        if (!HintSeen(n.get<std::string>())) hintsSeen.push_back(n.get<std::string>());
    } else {
      Warn(kHintsSeen, *it, "a list of hint names", "none seen");
    }
  }
}

void GameSettings::Reload() {
  Read();
  changed.Call();
}

bool GameSettings::HintSeen(std::string_view hint) const {
  return std::find(hintsSeen.begin(), hintsSeen.end(), hint) != hintsSeen.end();
}

nlohmann::json GameSettings::Other(const std::string& key) const {
  // Memory is asked first, so a run that does not write still sees its own SetOther values. Any
  // other key costs a fresh parse of the file.
  if (auto it = others.find(key); it != others.end()) return *it;
  if (!attached) return nullptr;
  bool unreadable = false;
  nlohmann::json file = ReadFile(false, unreadable);
  if (file.is_object())
    if (auto it = file.find(key); it != file.end()) return *it;
  return nullptr;
}

void GameSettings::SetOther(const std::string& key, nlohmann::json value) {
  others[key] = std::move(value);
  Save();
}

bool GameSettings::Save() {
  // Having nothing to write counts as success, so false always means a failed write.
  if (!attached || !writes) return true;
  // What the file holds now is the base, so keys others wrote since it was read stay.
  bool unreadable = false;
  nlohmann::json file = ReadFile(false, unreadable);
  if (!file.is_object()) file = nlohmann::json::object();
  std::error_code ec;
  // The error is not checked here: if the folder is still missing, opening the temporary file
  // fails below and is logged.
  std::filesystem::create_directories(FilePath().parent_path(), ec);
  if (unreadable) {
    // The player's file is kept aside, not overwritten: it may hold what they want back.
    std::filesystem::path aside = FilePath();
    aside += ".unreadable";
    std::filesystem::rename(FilePath(), aside, ec);
    if (!ec) engine::Debug::LogWarning(Where() + " could not be read; kept as " + aside.string());
  }
  // These go in before the class's own keys, so a SetOther under an owned name cannot override the
  // field in the file.
  for (auto& [key, value] : others.items()) file[key] = value;
  file[kMusicVolume] = musicVolume;
  file[kEffectsVolume] = effectsVolume;
  file[kFullscreen] = fullscreen;
  file[kInterfaceScale] = interfaceScale;
  file[kExtraHpBars] = extraHpBars;
  file[kMinimap] = minimap;
  file[kHints] = hints;
  file[kEffectsQuality] = effects == EffectsQuality::Low ? "low" : "high";
  file[kColourBlind] = colourBlind;
  file[kHintsSeen] = hintsSeen;
  // The new text is written beside the old file and then renamed over it, so a write that fails
  // partway leaves the existing settings intact.
  std::filesystem::path temp = FilePath();
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << file.dump(2) << "\n";
    // Flushing brings buffered write errors, such as a full disk, into the stream state before it
    // is tested. The enclosing block then closes the file ahead of the rename.
    out.flush();
    if (!out) {
      engine::Debug::LogError("cannot write settings to " + temp.string());
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, FilePath(), ec);
  if (ec) engine::Debug::LogError("cannot replace settings at " + FilePath().string() + ": " + ec.message());
  return !ec;
}

void GameSettings::Changed() {
  // The result is ignored: if saving fails, the new value still holds for this run and the
  // listeners still hear of it.
  Save();
  changed.Call();
}

// Setters do not compare with the held value, so setting the same one again still saves and
// notifies. Out-of-range input is clamped, not refused: -5 becomes 0.
void GameSettings::SetMusicVolume(int percent) {
  musicVolume = std::clamp(percent, 0, 100);
  Changed();
}
void GameSettings::SetEffectsVolume(int percent) {
  effectsVolume = std::clamp(percent, 0, 100);
  Changed();
}
void GameSettings::SetFullscreen(bool on) {
  fullscreen = on;
  Changed();
}
void GameSettings::SetInterfaceScale(int percent) {
  interfaceScale = std::clamp(percent, kMinScale, kMaxScale);
  Changed();
}
void GameSettings::SetExtraHpBars(bool on) {
  extraHpBars = on;
  Changed();
}
void GameSettings::SetMinimap(bool on) {
  minimap = on;
  Changed();
}
void GameSettings::SetHints(bool on) {
  hints = on;
  Changed();
}
void GameSettings::SetEffects(EffectsQuality quality) {
  effects = quality;
  Changed();
}
void GameSettings::SetColourBlind(bool on) {
  colourBlind = on;
  Changed();
}
void GameSettings::MarkHintSeen(std::string_view hint) {
  // A hint already seen returns early, which keeps the list free of repeats and avoids a needless
  // save and notification.
  if (HintSeen(hint)) return;
  hintsSeen.emplace_back(hint);
  Changed();
}
void GameSettings::ResetHints() {
  hintsSeen.clear();
  Changed();
}
