#include "ui/WindowKey.h"

#include <array>
#include <cctype>

namespace {

constexpr std::array<std::string_view, kWindowKeyCount> kNames = {
    "Loading", "Lobby",   "InGame",     "CardDeck", "Result", "Pause",       "Stage",    "Shop",
    "MessageBox", "Settings", "Menu",   "InputBox", "LoadGame", "SaveGame",  "Acquire",  "Complete",
    "Guide",   "HUD",     "HUDBar",     "UpgradeInfo", "ActorInfo", "Languages", "Extinction",
    "Notices", "Help"};

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::string_view WindowKeyName(WindowKey key) {
  auto i = static_cast<size_t>(key);
  // A negative key becomes a huge size_t, so this one comparison rejects it too.
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

bool WindowKeyFromName(std::string_view name, WindowKey& key) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (SameText(kNames[i], name)) {
      // key is written on a match alone; otherwise the caller's value stays.
      key = static_cast<WindowKey>(i);
      return true;
    }
  return false;
}
