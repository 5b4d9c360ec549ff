#pragma once
// The size of what the player sees, in pixels. The window backend keeps it current; headless
// runs keep the default window size so that screen-space rules behave the same.
#include <functional>

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  // Fullscreen as the platform has it (a window's desktop fullscreen, the browser's); the
  // backend installs how to ask and to change it. Without one it stays off.
  static bool fullScreen();
  static void SetFullScreen(bool on);
  static void SetFullScreenHost(std::function<bool()> get, std::function<void(bool)> set);
};

}  // namespace engine
