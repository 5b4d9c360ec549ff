/*
 * Shrinks a requested window size to fit the desktop: 1600x900 with 1600x860 usable and a 30 pixel
 * top border opens at 1600x830.
 */
#include "engine/sdl/WindowFit.h"

#include <algorithm>

namespace engine {

WindowArea FitWindow(WindowArea asked, WindowArea usable, WindowBorders borders) {
  if (usable.width <= 0 || usable.height <= 0) return asked;  // nothing known of the desktop
  int roomW = std::max(320, usable.width - borders.left - borders.right);
  int roomH = std::max(200, usable.height - borders.top - borders.bottom);
  return {std::min(asked.width, roomW), std::min(asked.height, roomH)};
}

}  // namespace engine
