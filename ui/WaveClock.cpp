#include "ui/WaveClock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "localization/LTNotice.h"
#include "campaign/ZombieFactory.h"

WaveClock::Reading WaveClock::Read() {
  ZombieFactory* spawner = ZombieFactory::Instance;
  if (!spawner) return {};
  return {spawner->stage, spawner->isBreakTime, SecondsLeft(spawner->timer), ZombiesAlive()};
}

int WaveClock::SecondsLeft(float timer) {
  if (!(timer > 0)) return 0;  // NaN too
  // A clock counted down in frames lands a hair above a whole second (119.000004): that is
  // 119 seconds left, not 120.
  return std::max(0, static_cast<int>(std::ceil(static_cast<double>(timer) - kSlack)));
}

int WaveClock::ZombiesAlive() {
  if (!ActorManager::Exists()) return 0;
  // The pool's list keeps pooled zombies too (full hit points, inactive): only those in play count.
  int live = 0;
  for (const GameActor* a : ActorManager::Instance()->activeActors)
    if (a->ActorType() == ActorType::Enemy && a->CurrHP() > 0 && a->gameObject()->activeSelf()) ++live;
  return live;
}

std::string WaveClock::MinSec(int seconds) {
  int s = seconds < 0 ? 0 : seconds;
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
  return text;
}

std::string WaveClock::Title(const Reading& reading) {
  return LTNotice::Phrase(reading.isBreak ? "ClockBreak" : "ClockWave", std::to_string(reading.stage));
}
