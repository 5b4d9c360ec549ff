#pragma once
// The identity of every window. Keys without a window class are never registered.
#include <cstdint>
#include <string_view>

enum class WindowKey : std::int32_t {
  Loading = 0,
  Lobby = 1,
  InGame = 2,
  CardDeck = 3,
  Result = 4,
  Pause = 5,
  Stage = 6,
  Shop = 7,
  MessageBox = 8,
  Settings = 9,
  Menu = 10,
  InputBox = 11,
  LoadGame = 12,
  SaveGame = 13,
  Acquire = 14,
  Complete = 15,
  Guide = 16,
  HUD = 17,
  HUDBar = 18,
  UpgradeInfo = 19,
  ActorInfo = 20,
  Languages = 21,
  Extinction = 22,
  Notices = 23,
  Help = 24,  // the card of keys and gestures (F1)
};

inline constexpr int kWindowKeyCount = 25;

// The key's own name ("Lobby"), as the headless summary and input scripts write it.
std::string_view WindowKeyName(WindowKey key);
// The key of a name, matched without regard to letter case; false when there is none.
bool WindowKeyFromName(std::string_view name, WindowKey& key);
