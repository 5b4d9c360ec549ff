#pragma once
// Runs the frame loop with no window, no sound device and scripted input, at a fixed frame
// time, so that the same flags always give the same game.
#include <functional>

#include "engine/InputScript.h"

namespace engine {

struct HeadlessOptions {
  int frames = 300;          // negative: until the game quits
  float dt = 1.0f / 30.0f;
  const InputScript* input = nullptr;
  // The frame time of a frame (a recording's), or 0 for `dt`.
  std::function<float(int frame)> frameTime;
};

class HeadlessBackend {
 public:
  // Runs drawn frames (each as many steps as the game's speed asks); returns how many ran.
  // beforeFrame (optional) is called with each frame's number before the frame runs: the
  // runtime's frame count plus one for the first, then one more each drawn frame.
  static int Run(const HeadlessOptions& options, const std::function<void(int)>& beforeFrame = {});
};

}  // namespace engine
