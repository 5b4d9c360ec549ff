#pragma once
// The end of a lost game: its figures, taken once at the moment the Command Center falls, and
// the player's best after it (recorded then, once per game). The end window shows them and the
// headless summary reports them.
#include <optional>

#include "campaign/GameRecord.h"

class GameEnd {
 public:
  struct Summary {
    GameRecord game;
    GameRecord best;
    bool newBest = false;
  };

  // The figures of the running game as they stand: waves held (every wave that ended), the
  // seconds its wave clock has run, and the kills.
  static GameRecord Current();
  // The game is over: takes its figures and records the best, the first time only; later calls
  // give the same summary until a new game starts.
  static const Summary& Finish();
  // The summary once the game is over, else nothing.
  static const std::optional<Summary>& Finished();
  // A new game starts: nothing is finished.
  static void Reset();
};
