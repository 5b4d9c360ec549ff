#pragma once
// A window asked for at a size the desktop cannot show whole (1600x900 on a 1600x900 screen
// with a title bar and a panel) would hang off the screen, its bottom, where the selection
// panel is, cut away. The window is made no larger than the desktop's usable area less the
// window manager's borders.
namespace engine {

struct WindowArea {
  int width = 0, height = 0;
};

struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The size to open at: the size asked for, held within the usable area less the borders
// (never below the window's minimum of 320x200).
WindowArea FitWindow(WindowArea asked, WindowArea usable, WindowBorders borders);

}  // namespace engine
