/*
 * Measures the time between frames and sleeps out the rest of each frame, counted from the latest
 * Tick, so Tick must come before pacing.
 */
#include "engine/FrameClock.h"

#include <algorithm>
#include <thread>

namespace engine {

float FrameClock::Tick() {
  Clock::time_point now = Clock::now();
  frameStart = now;
  if (fixed > 0) return fixed;
  if (!started) {
    started = true;
    last = now;
    return 1.0f / 60.0f;
  }
  float dt = std::chrono::duration<float>(now - last).count();
  last = now;
  // The time above the cap is dropped, not carried over: a 0.5 s stall gives 0.1 s at the default
  // cap.
  return std::clamp(dt, 0.0f, maxDt);
}

void FrameClock::Pace(int targetFps) {
  if (targetFps <= 0) return;
  auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
  std::this_thread::sleep_until(frameStart + frame);
}

void FrameClock::PaceFor(float seconds) {
  if (seconds <= 0) return;
  auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  std::this_thread::sleep_until(frameStart + frame);
}

}  // namespace engine
