/*
 * Saves the running game into a fixed set of numbered slots, when a break starts or enough time
 * has passed. AfterStep adds up the time and SaveNow writes to the slot NextSlot gives. File ages
 * decide just the first slot; from then on the slots rotate.
 */
#include "campaign/Autosave.h"

#include <filesystem>

#include "campaign/GameSaveSystem.h"
#include "engine/Debug.h"

namespace {
bool enabled = false;
constexpr std::string_view kSlotPrefix = "Autosave ";
}  // namespace

// Slots count from 0 but names from 1: slot 0 is "Autosave 1".
std::string Autosave::SlotName(int slot) { return std::string(kSlotPrefix) + std::to_string(slot + 1); }

bool Autosave::IsSlotName(std::string_view name) {
  for (int i = 0; i < kSlots; ++i)
    if (name == SlotName(i)) return true;
  return false;
}

void Autosave::SetEnabled(bool on) { enabled = on; }
bool Autosave::Enabled() { return enabled; }

int Autosave::NextSlot() {
  if (next >= 0) return next;
  std::optional<std::filesystem::file_time_type> oldest;
  next = 0;
  for (int i = 0; i < kSlots; ++i) {
    std::error_code ec;
    auto written = std::filesystem::last_write_time(GameSaveSystem::GamePath(SlotName(i)), ec);
    if (ec || !GameSaveSystem::IsSaveName(SlotName(i))) {
      next = i;  // a free slot first
      return next;
    }
    if (!oldest || written < *oldest) {
      oldest = written;
      next = i;
    }
  }
  return next;
}

// An empty result means no save was tried; a failed save returns an Outcome holding false.
std::optional<Autosave::Outcome> Autosave::AfterStep(float dt, bool breakStarted, int frame, int wave) {
  sinceLast += dt;
  if (!breakStarted && sinceLast < kIntervalSeconds) return std::nullopt;
  return SaveNow(frame, wave);
}

std::optional<Autosave::Outcome> Autosave::SaveNow(int frame, int wave) {
  sinceLast = 0;  // a failed save waits for the next turn too, rather than trying every frame
  if (!enabled) return std::nullopt;
  int slot = NextSlot();
  // The turn moves on before saving, so a failure is followed by the next slot, not the same one.
  next = (slot + 1) % kSlots;
  std::string name = SlotName(slot);
  if (!GameSaveSystem::SaveGame(name)) {
    engine::Debug::LogError("Autosave: the game could not be saved as \"" + name + "\"");
    return Outcome{name, false};
  }
  engine::Debug::Log("Autosave: saved \"" + name + "\" at wave " + std::to_string(wave));
  records.push_back({name, frame, wave});
  return Outcome{name, true};
}
