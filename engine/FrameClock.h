#pragma once
// Frame time for windowed runs: measured between frames and capped so that a stall (a
// dragged window, a breakpoint) does not hand the game one huge step. Fixed when asked.
#include <chrono>

namespace engine {

class FrameClock {
 public:
  explicit FrameClock(float fixedDt = -1, float maxDt = 0.1f) : fixed(fixedDt), maxDt(maxDt) {}
  // Seconds since the previous call (the first call gives the fixed time or 1/60 s).
  float Tick();
  // Sleeps what is left of a frame at the target rate (fps <= 0: no wait).
  void Pace(int targetFps);
  // Sleeps what is left of a frame that should last `seconds`.
  void PaceFor(float seconds);

 private:
  using Clock = std::chrono::steady_clock;
  float fixed;
  float maxDt;
  bool started = false;
  Clock::time_point last;
  Clock::time_point frameStart;
};

}  // namespace engine
