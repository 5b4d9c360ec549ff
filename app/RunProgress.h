#pragma once
// Figures of a long headless run, one line on stderr per minute of game time (--progress):
// the wave, the live actors, the kills, the resident memory, and the median and longest
// frame of that minute in wall-clock milliseconds. The soak script reads them.
#include <chrono>
#include <vector>

class RunProgress {
 public:
  // Called before every frame with the game time so far.
  void BeforeFrame(double gameSeconds);

 private:
  void Report(int minute);

  std::chrono::steady_clock::time_point last;
  bool started = false;
  std::vector<float> frameMs;
  int minute = 0;
};
