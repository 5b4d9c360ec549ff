#pragma once
// The player's own settings, kept in <config>/settings.json beside the preference store
// (whose "Sound" and "Shadow" keys are never written here). Every value is checked when the
// file is read: a missing key keeps its default; a value of the wrong kind or out of its range
// is named in one warning with the default used instead. Keys this class does not own ("best",
// or what a newer build wrote) are kept as they are when it writes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/ListenerList.h"

class GameSettings {
 public:
  enum class EffectsQuality { Low = 0, High = 1 };

  static constexpr int kMinScale = 75;
  static constexpr int kMaxScale = 150;

  // The settings of this run: the defaults until the program opens the file.
  static GameSettings& Current();
  // Reads the file (warnings for what is wrong in it). A window run writes every change
  // back; a check run (headless) keeps its changes in memory, so that it neither changes the
  // player's settings nor depends on an earlier run. Tests use the defaults, or a file of
  // their own under a config folder they set.
  void Open(bool writeBack);
  // Back to the defaults, with no file (tests).
  void Close();

  int MusicVolume() const { return musicVolume; }      // 0–100, default 100
  int EffectsVolume() const { return effectsVolume; }  // 0–100, default 100
  bool Fullscreen() const { return fullscreen; }       // default off
  int InterfaceScale() const { return interfaceScale; }  // percent, 75–150, default 100
  bool ExtraHpBars() const { return extraHpBars; }     // default on
  bool Minimap() const { return minimap; }             // default on
  bool Hints() const { return hints; }                 // the first-game guide, default on
  EffectsQuality Effects() const { return effects; }   // default high
  bool ColourBlind() const { return colourBlind; }     // second cues beside colours, default off
  const std::vector<std::string>& HintsSeen() const { return hintsSeen; }
  bool HintSeen(std::string_view hint) const;

  // Each setter clamps to the range, stores the file and tells the listeners.
  void SetMusicVolume(int percent);
  void SetEffectsVolume(int percent);
  void SetFullscreen(bool on);
  void SetInterfaceScale(int percent);
  void SetExtraHpBars(bool on);
  void SetMinimap(bool on);
  void SetHints(bool on);
  void SetEffects(EffectsQuality quality);
  void SetColourBlind(bool on);
  void MarkHintSeen(std::string_view hint);
  void ResetHints();

  // A key this class does not own, as the file holds it (null when absent), and writing one.
  nlohmann::json Other(const std::string& key) const;
  void SetOther(const std::string& key, nlohmann::json value);

  // Reads the file again, as a restart does; warnings as at opening.
  void Reload();
  // Writes the file now; false (logged) when it cannot be written. Setters call it.
  bool Save();
  static std::filesystem::path FilePath();

  // Called after every change of a setting.
  ListenerList<> changed;

 private:
  GameSettings() = default;
  void Read();
  void Defaults();
  void Changed();

  int musicVolume = 100;
  int effectsVolume = 100;
  bool fullscreen = false;
  int interfaceScale = 100;
  bool extraHpBars = true;
  bool minimap = true;
  bool hints = true;
  EffectsQuality effects = EffectsQuality::High;
  bool colourBlind = false;
  std::vector<std::string> hintsSeen;
  // Keys set through SetOther since the last read, written over what the file holds.
  nlohmann::json others = nlohmann::json::object();
  bool attached = false;
  bool writes = false;
};
