#pragma once
// The windowed run: the game in an SDL window with sound, mouse, keys and touches.
#include <optional>

#include "app/CommandLine.h"
#include "engine/sdl/SdlBackend.h"

class WindowRun {
 public:
  // True when a window can be made here: a display, or an SDL video driver that needs none
  // (SDL_VIDEODRIVER=offscreen for screenshots without an X server).
  static bool CanOpenWindow();
  // The window the flags ask for; nothing (with the message printed) when they do not fit.
  static std::optional<engine::SdlOptions> Options(const CommandLine& cl);
  // Exit code: 0, 1 when no window could be made or the screenshot was not written.
  static int Run(const CommandLine& cl);
};
