#pragma once
// Whether the open windows read well on the current screen: no button or text of one
// reaching into another (a button's own labels excepted), nothing of another window drawn
// into a window's panels, every text fitting its box, and nothing off the screen (but the
// confirm panel of a placement, which stays by its actor in the world). The save and load
// windows cover what lies beneath them, so only their own widgets are compared. Each
// fault is one line, "InGame/Kill/Text: ...", so that a check can name what to move.
#include <string>
#include <vector>

#include "ui/WindowKey.h"

class LayoutCheck {
 public:
  // The faults of those windows among the keys that are open now, in drawing order.
  static std::vector<std::string> Faults(const std::vector<WindowKey>& keys);
  // The windows of a running world that are laid out on the screen (the HP bars follow the
  // actors in the world and are left out).
  static const std::vector<WindowKey>& WorldScreens();
  // The lobby's screen: the title, the scene of cards and the menu.
  static const std::vector<WindowKey>& LobbyScreens();
};
