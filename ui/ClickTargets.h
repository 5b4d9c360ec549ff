#pragma once
// Finds the widget that an input script clicks: "WindowKey/child/path" of an open window.
#include <optional>
#include <string>

#include "engine/Math.h"

class ClickTargets {
 public:
  // The centre of the widget on the screen (pixels, bottom-left), or nothing when the window
  // is not open or the widget is missing or hidden.
  static std::optional<engine::Vector2> Centre(const std::string& path);
};
