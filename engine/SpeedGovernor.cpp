#include "engine/SpeedGovernor.h"

namespace engine {
namespace {
constexpr double kSmoothing = 0.2;      // share of the newest frame in the smoothed times
constexpr double kSlow = 0.9;           // above this share of the budget a step is given up
constexpr double kRoom = 0.7;           // below it, with one step more, a step may come back
// A step is given up only when it is worth it: when drawing alone takes the frame time, fewer
// steps would cost the player the speed and hardly bring a frame back.
constexpr double kWorthwhile = 0.05;    // of the frame time, what one step must take
constexpr int kRoomyFramesToRise = 45;  // 1.5 s at 30 fps: lasting room, not a lull
constexpr int kSettleFrames = 10;       // after a change, frames measured afresh before the next
}  // namespace

int SpeedGovernor::FrameDone(int steps, double simulationSeconds, double frameSeconds) {
  if (steps < 1) steps = 1;
  smoothed = smoothed <= 0 ? frameSeconds : smoothed + kSmoothing * (frameSeconds - smoothed);
  double step = simulationSeconds / steps;
  perStep = perStep <= 0 ? step : perStep + kSmoothing * (step - perStep);
  if (settling > 0) {
    --settling;
    return limit;
  }
  if (smoothed > kSlow * kBudget) {
    roomyFrames = 0;
    if (steps > 1 && limit >= steps && perStep >= kWorthwhile * smoothed) {
      limit = steps - 1;
      smoothed = 0;  // the frames with fewer steps are measured afresh
      settling = kSettleFrames;
    }
    return limit;
  }
  if (limit >= maxSteps) return limit;
  // What a frame of one step more than the limit would take.
  double more = smoothed + (limit + 1 - steps) * perStep;
  roomyFrames = more < kRoom * kBudget ? roomyFrames + 1 : 0;
  if (roomyFrames >= kRoomyFramesToRise) {
    roomyFrames = 0;
    ++limit;
    smoothed = 0;
    settling = kSettleFrames;
  }
  return limit;
}

}  // namespace engine
