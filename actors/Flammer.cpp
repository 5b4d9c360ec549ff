/*
 * Fights by burning a line of tiles. MyUpdate passes the frame time to the inherited fight step
 * unless the pawn is in reserve or already acting. Burn collects the victims and starts the attack
 * action, and the animator's timed events then reach the pawn's handlers through the listener set
 * in Awake.
 */
#include "actors/Flammer.h"

#include "base/SAnimEvent.h"
#include "engine/Animator.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "rules/GameDatas.h"
#include "world/WorldManager.h"

namespace {


int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

void Flammer::Awake() {
  GamePawn::Awake();
  if (animator) animator->SetEventListener([this](int code, int index, float remainder) { OnModelEvent(code, index, remainder); });
}

void Flammer::OnModelEvent(int code, int index, float remainder) {
  switch (static_cast<SAnimEvent>(code)) {
    case SAnimEvent::EffectEnable: OnEffectEnable(index); break;
    case SAnimEvent::EffectTargetEnable: OnEffectTargetEnable(index); break;
    case SAnimEvent::EffectFire: OnEffectFire(index); break;
    case SAnimEvent::Attack: OnAttack(); break;
    case SAnimEvent::AnimEnd: OnAnimEnd(remainder); break;
  }
}

void Flammer::MyUpdate() {
  if (IsReserveActor || currState == States::Action) return;
  float dt = engine::Time::deltaTime();
  FightStep(dt, dt, GameDatas::Tables().searchIntervals.flammer);
}

void Flammer::AttackAimed(GameActor& target) { Burn(target); }

void Flammer::Burn(GameActor& target) {
  flameTargets.clear();
  flameTargets.push_back(&target);
  // Reduces the offset to one step per axis: a target 3 tiles right and 1 down in y gives (1, -1),
  // a diagonal that can miss the target's own tile. That is why the target is put in the list
  // before the walk.
  int stepX = Sign(target.TileX - TileX);
  int stepY = Sign(target.TileY - TileY);
  // With both steps zero the target shares this tile, so there is no direction to walk.
  if (WorldManager::WorldMgr && (stepX != 0 || stepY != 0)) {
    for (int n = 1; n <= GameDatas::Tables().flameTiles; ++n) {
      GameActor* on = AsGameActor(WorldManager::WorldMgr->FindActor(TileX + n * stepX, TileY + n * stepY, ::ActorType::Enemy, 1));
      // The aimed target is already first in the list; adding it again would enter it twice.
      if (on && on != &target) flameTargets.push_back(on);
    }
  }
  Action("Attack", flameTargets);
  // A model without an attack state cannot end the action: it lands and ends at once.
  if (currState == States::Action && (!animator || !animator->HasState("Attack"))) {
    OnAttack();
    OnAnimEnd(0);
  }
}
