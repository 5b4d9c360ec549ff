/*
 * Builds a game's final figures from the wave spawner and the kill counter, and holds one summary
 * for the whole process: the first Finish fills it, Reset empties it.
 */
#include "campaign/GameEnd.h"

#include <algorithm>
#include <cmath>

#include "campaign/PlayerBest.h"
#include "campaign/ZombieFactory.h"
#include "rules/PlayerInfo.h"

namespace {

std::optional<GameEnd::Summary>& State() {
  static std::optional<GameEnd::Summary> summary;
  return summary;
}

}  // namespace

GameRecord GameEnd::Current() {
  GameRecord r;
  r.kills = PlayerInfo::Instance()->Kill.value();
  if (const ZombieFactory* spawner = ZombieFactory::Instance) {
    // stage counts up as each wave ends, so the waves behind the player are one fewer.
    r.waves = std::max(spawner->stage - 1, 0);
    double seconds = ZombieFactory::GameTimeOf(spawner->stage, spawner->isBreakTime, spawner->timer);
    // The finite test comes before the cast, since converting NaN or infinity to int is undefined;
    // 754.9 seconds becomes 754.
    r.seconds = std::isfinite(seconds) && seconds > 0 ? static_cast<int>(seconds) : 0;
  }
  return r;
}

const GameEnd::Summary& GameEnd::Finish() {
  std::optional<Summary>& s = State();
  if (!s) {
    Summary summary;
    summary.game = Current();
    // Record also sets newBest, through its second argument.
    summary.best = PlayerBest::Record(summary.game, summary.newBest);
    s = summary;
  }
  return *s;
}

const std::optional<GameEnd::Summary>& GameEnd::Finished() { return State(); }

void GameEnd::Reset() { State().reset(); }
