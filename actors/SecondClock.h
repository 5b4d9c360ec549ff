#pragma once
// Whole-second steps of game time for the countdowns (research, the nuclear reload). Each
// step is due a whole number of seconds after the clock started, so a frame that ends past
// a second does not push every later second back: over an hour-long research the count
// never falls behind the game's time.
#include "engine/Routine.h"
#include "engine/Runtime.h"

class SecondClock {
 public:
  SecondClock() : next(engine::Time::time()) {}
  // Waits for the next whole second since the clock started.
  auto NextSecond() {
    next += 1;
    return engine::WaitSeconds(static_cast<float>(next - engine::Time::time()));
  }

 private:
  double next;
};
