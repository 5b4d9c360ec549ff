#pragma once
// The game in a browser: the page owns the loop, so the run starts here and each frame comes
// from the browser's animation callback.
#include "app/CommandLine.h"

class WebRun {
 public:
  // Opens the canvas, boots the game and hands the frames to the browser; returns at once.
  static int Start(const CommandLine& cl);
};
