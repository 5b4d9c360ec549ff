/*
 * Gathers figures from the actor list, the zombie spawner, the player's record and the command
 * center into one JSON object. The spawner and the game controller may be absent, and their
 * figures then fall back to zero or false. The actor manager and the player's record are used
 * without a test, so both must exist before a report is asked for.
 */
#include "core/WorldSummary.h"

#include <cmath>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "core/GameController.h"
#include "engine/Runtime.h"
#include "rules/PlayerInfo.h"
#include "rules/ZombieFactory.h"

namespace {

// Keeps three decimals: 12.34567 becomes 12.346.
double Rounded(double v) { return std::round(v * 1000.0) / 1000.0; }

}  // namespace

nlohmann::json WorldSummary::Report() {
  engine::Runtime& rt = engine::Runtime::Get();
  PlayerInfo* player = PlayerInfo::Instance();
  ActorManager* actors = ActorManager::Instance();
  ZombieFactory* spawner = ZombieFactory::Instance;
  // The pool's list keeps pooled zombies too (full hit points, inactive): only those in play count.
  int live = 0;
  for (GameActor* a : actors->activeActors)
    if (a->ActorType() == ActorType::Enemy && a->CurrHP() > 0 && a->gameObject()->activeSelf()) ++live;
  GameActor* cc = GameController::GameCtr ? GameController::GameCtr->CommandCenter() : nullptr;
  // The actors figure is the size of the whole list, pooled zombies included, so it can be larger
  // than live.
  return {
      {"frames", rt.frameCount()},
      {"time", Rounded(rt.time())},
      {"stage", spawner ? spawner->stage : 0},
      {"isBreakTime", spawner ? spawner->isBreakTime : false},
      {"timer", spawner ? Rounded(spawner->timer) : 0.0},
      {"spawned", spawner ? spawner->SpawnedCount() : 0},
      {"live", live},
      {"kills", player->Kill.value()},
      {"commandCenterHp", cc ? cc->CurrHP() : 0},
      {"actors", actors->activeActors.size()},
      {"spriteUpdateCount", player->SpriteUpdateCount},
      {"energy", player->Energy.value()},
      {"metal", player->Metal.value()},
  };
}
