#pragma once
// The size of what the player sees, in pixels. The window backend keeps it current; headless
// runs keep the default window size so that screen-space rules behave the same.
namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace engine
