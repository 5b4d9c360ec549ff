#pragma once
// The texts that tell a game: the end window's figures and buttons, the question before
// leaving a game that changed since it was saved, and the save rows' wave, kills and
// "cannot be read", in the current language at the moment of the call.
#include <array>
#include <string>
#include <string_view>

class LTRecord {
 public:
  static constexpr std::array<std::string_view, 12> kKeys = {
      "ThisGame",     "Best",        "WavesHeld",   "TimePlayed",  "Kills",        "NewBest",
      "Retry",        "ExitToLobby", "LeaveUnsaved", "SaveRowWave", "SaveRowKills", "CannotBeRead"};

  // The entry's text; empty for a key outside the table.
  static std::string Text(std::string_view key);
  // A phrase entry with the value where its "{0}" stands ("Wave {0}").
  static std::string Phrase(std::string_view key, const std::string& value);
};
