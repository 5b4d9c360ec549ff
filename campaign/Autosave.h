#pragma once
// Rolling autosave: at the start of every break and after every 5 minutes of play, the game
// is saved into the next of three slots, "Autosave 1" to "Autosave 3", through the save
// system's crash-safe writer, so a closed window or a crash loses at most a few minutes. The
// slots are the only files it writes: a player's own saves are never touched (the save
// window refuses the slot names).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Autosave {
 public:
  static constexpr int kSlots = 3;
  static constexpr double kIntervalSeconds = 300;  // of play: a paused game does not count

  // "Autosave 1" for slot 0 … "Autosave 3" for slot 2.
  static std::string SlotName(int slot);
  static bool IsSlotName(std::string_view name);

  // Whether running games write autosaves. Off until the program asks for it, so that tests
  // and headless runs without a save folder of their own never write into the player's.
  static void SetEnabled(bool on);
  static bool Enabled();

  // An autosave written: its slot, the world's frame and the wave (the spawner's stage).
  struct Record {
    std::string slot;
    int frame = 0;
    int wave = 0;
  };

  // What an autosave that was due came to.
  struct Outcome {
    std::string slot;
    bool saved = false;  // false: the file could not be written (logged)
  };
  // After one step of play (the wave spawner has run): dt of play, and whether a break began
  // in this step. Saves when one is due (and autosaves are on); nothing when none was made.
  std::optional<Outcome> AfterStep(float dt, bool breakStarted, int frame, int wave);
  // Saves into the next slot now; nothing while autosaves are off.
  std::optional<Outcome> SaveNow(int frame, int wave);
  // Every autosave this game wrote, oldest first.
  const std::vector<Record>& Records() const { return records; }
  // The slot the next autosave goes to: after a first look at the folder (the first missing
  // slot, else the one written longest ago), the slots take turns.
  int NextSlot();

 private:
  int next = -1;
  double sinceLast = 0;
  std::vector<Record> records;
};
