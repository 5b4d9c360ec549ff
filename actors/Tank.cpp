#include "actors/Tank.h"

#include "engine/Transform.h"
#include "rules/GameDatas.h"
#include "world/WorldManager.h"

void Tank::OnAttack() {
  if (!hasTargets || !WorldManager::WorldMgr) return;
  // By index and by present targets only, whatever their hit points: the shell bursts where
  // it lands even when its target has just died.
  for (size_t k = 0; k < targets.size(); ++k)
    if (GameActor* t = targets[k].get(); IsPresent(t))
      WorldManager::WorldMgr->AttackRange(t->transform().position(), GameDatas::Tables().tank.blastRange, ::ActorType::Enemy, GameDatas::Tables().tank.blastDamage);
}
