// The window is held within what the desktop can show.
#include <gtest/gtest.h>

#include "engine/sdl/WindowFit.h"

namespace {

// Borders come off the usable area before the window is held to it: the first and third count
// against the height, the others against the width. In the panel case 876 - 22 - 4 = 850 and 1600
// - 1 - 1 = 1598. The minimum of 320 x 200 wins even over a smaller desktop.
TEST(WindowFit, AWindowTooLargeForTheDesktopIsHeldWithinIt) {
  using engine::FitWindow;
  struct Case {
    const char* what;
    engine::WindowArea asked, usable;
    engine::WindowBorders borders;
    int width, height;
  } cases[] = {
      {"room to spare", {1280, 720}, {1920, 1050}, {30, 1, 1, 1}, 1280, 720},
      {"a title bar on a screen of the same size", {1600, 900}, {1600, 900}, {20, 0, 0, 0}, 1600, 880},
      {"a panel and borders", {1600, 900}, {1600, 876}, {22, 1, 4, 1}, 1598, 850},
      {"a tiny desktop keeps the minimum", {1280, 720}, {300, 150}, {30, 0, 0, 0}, 320, 200},
      {"nothing known of the desktop", {1280, 720}, {0, 0}, {}, 1280, 720},
  };
  for (const Case& c : cases) {
    engine::WindowArea got = FitWindow(c.asked, c.usable, c.borders);
    EXPECT_EQ(got.width, c.width) << c.what;
    EXPECT_EQ(got.height, c.height) << c.what;
  }
}

}  // namespace
