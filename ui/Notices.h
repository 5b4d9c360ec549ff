#pragma once
// The short notices the game gives the player: why a press did nothing, what was lost, what
// is ready. Any part of the interface (and the features above it) raises one with a stable
// English key ("NotEnoughMetal") and the text in the player's language; the notice stack of
// a running game shows it for a few seconds, and every notice of the game is kept in order
// for the run's summary. A notice may point at a place in the world: pressing it there moves
// the camera to that place.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "ui/ResourcesType.h"

class Notices {
 public:
  struct Entry {
    int frame = 0;  // the engine's frame count when it was raised
    std::string key;
    std::string text;
    std::optional<engine::Vector3> place;  // a world position to look at
  };

  static void Raise(std::string_view key, std::string text);
  static void RaiseAt(std::string_view key, std::string text, engine::Vector3 place);
  // "Not enough metal: 1500 needed" (or energy), key "NotEnoughMetal" / "NotEnoughEnergy".
  static void NotEnough(ResourcesType currency, int price);

  // The notices raised since the log was last cleared, oldest first (at most kLogLimit:
  // the oldest go first).
  static const std::deque<Entry>& Log();
  static void ClearLog();
  static constexpr std::size_t kLogLimit = 10000;

  // Where raised notices are shown: the notice stack sets itself while open, and takes
  // itself away when it closes or is destroyed (another owner's shower stays).
  using Shower = std::function<void(const Entry&)>;
  static void ShowWith(const void* owner, Shower shower);
  static void StopShowing(const void* owner);
};
