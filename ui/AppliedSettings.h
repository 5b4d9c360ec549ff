#pragma once
// What the player's settings change in the platform, now and after every change: the interface
// scale of every window, the music and effects volumes, the effects quality, and fullscreen
// (through the window run's hook; a run without a window has none).
#include <functional>

class AppliedSettings {
 public:
  // Applies the settings once and follows their changes for the rest of the run.
  static void Follow();
  static void Apply();
  // How the window goes fullscreen or back; set by the window run.
  static void SetFullscreenHook(std::function<void(bool)> hook);
};
