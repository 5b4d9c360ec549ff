#pragma once
// The player's best game, kept under the key "best" of the game's own settings file
// (settings.json in the configuration folder, beside the preference store). The file is shared
// with the other settings: a write reads the whole object, changes only "best" and replaces the
// file atomically, as a save is replaced, so every other key stays as it was.
#include <filesystem>
#include <optional>

#include "campaign/GameRecord.h"

class PlayerBest {
 public:
  static std::filesystem::path Path();
  // The best kept, or nothing when none is (no file, no key, or one that cannot be read,
  // which is logged naming the file).
  static std::optional<GameRecord> Load();
  // Keeps this record as the best; false (logged) when the file cannot be written, or holds
  // something other than a JSON object that a write would destroy.
  static bool Save(const GameRecord& best);
  // Whether a new best is written at all: a check run (headless without its own data folder)
  // never changes the player's file.
  static void SetKept(bool kept);
  // A game has ended: the best after it (this game when it beats the kept one, or when none is
  // kept), with newBest telling which. The file is written only for a new best.
  static GameRecord Record(const GameRecord& game, bool& newBest);
};
