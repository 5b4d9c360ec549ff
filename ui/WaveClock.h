#pragma once
// What the wave clock shows: the wave's number, whether a wave or a break runs, the whole
// seconds left of it (rounded up, so a clock reads 0:00 only in its last millisecond) and the
// zombies alive. Read from the wave spawner and the actor pool of the running world.
#include <string>

class WaveClock {
 public:
  struct Reading {
    int stage = 0;
    bool isBreak = false;
    int secondsLeft = 0;
    int zombiesAlive = 0;
  };

  // The clock of the running world; all zero without a wave spawner.
  static Reading Read();
  static int SecondsLeft(float timer);
  static constexpr double kSlack = 0.001;  // seconds
  static int ZombiesAlive();
  // 130 → "2:10", 59 → "0:59".
  static std::string MinSec(int seconds);
  // The clock's line: "Wave 3", or during a break "Break, wave 4 next".
  static std::string Title(const Reading& reading);
};
