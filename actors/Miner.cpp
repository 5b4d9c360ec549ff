/*
 * Looks for a neighbouring mine while idle and works it through the "Attack" action, whose
 * OnAttack adds to the player's metal. Each action ends in Idle, so the mine is searched for
 * afresh every time.
 */
#include "actors/Miner.h"

#include <algorithm>

#include "actors/Mine.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

void Miner::MyUpdate() {
  AdvanceAnimation();  // events fire in here
  if (IsReserveActor) return;
  if (currState == States::Action) {
    ActionAnimationLost();
    return;
  }
  float dt = engine::Time::deltaTime() + remainderTime;
  remainderTime = 0;
  if (currState != States::Idle) return;
  findTime -= dt;
  if (findTime > 0) return;
  GameActor* neighbor = WorldManager::WorldMgr ? AsGameActor(WorldManager::WorldMgr->FindTargetNeighbor(this, ::ActorType::Mine, false)) : nullptr;
  if (Mine* mine = dynamic_cast<Mine*>(neighbor)) {
    if (sAnimator) FaceToward(mine->transform().position(), 0);
    GameActor* one[1] = {mine};
    Action("Attack", one);
  }
  // Adding keeps the overshoot: a findTime of -0.02 with an interval of 0.5 leaves 0.48.
  findTime += GameDatas::Tables().searchIntervals.miner;
}

void Miner::Action(const std::string& animName, std::span<GameActor* const> list) { StartAction(animName, list, false); }

// Metal stops at the cap: 95 plus 10 with a cap of 100 gives 100. The sum is taken in long long so
// that it cannot overflow int.
void Miner::OnAttack() {
  Observable<int>& metal = PlayerInfo::Instance()->Metal;
  int cap = PlayerInfo::Instance()->MaxMetal.value();
  if (metal.value() >= cap) return;
  metal.value(static_cast<int>(std::min<long long>(cap, static_cast<long long>(metal.value()) + attackPower)));
}

// Replaces the base version: there is no reload and no return to Aim, just a pause of AimDelay.
void Miner::OnAnimEnd(float remainder) {
  remainderTime = remainder;
  if (currState == States::Death) return;
  ClearTargets();
  findTime = AimDelay;
  currState = States::Idle;
}
