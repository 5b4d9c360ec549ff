/*
 * Drives a zombie through a small state machine: it walks to a tile centre, searches there for
 * something to attack or a further tile, and waits idle when it finds neither. MyUpdate advances
 * the animation first, so its events can change the state and leave spare time before the switch
 * runs. The walking and idle branches use the same searches and share quietSearch, which lets an
 * idle zombie skip a search whose surroundings have not changed.
 */
#include "actors/Zombie.h"

#include <algorithm>
#include <limits>

#include "actors/GameActorLinks.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "rules/PlayerInfo.h"
#include "rules/GameDatas.h"
#include "world/WorldManager.h"

void Zombie::Init(int newLevel, int exp) {
  GamePawn::Init(newLevel, exp);
  mainTarget = actor_links::CommandCenter();
  // Zombies are tougher than their template says, by the balance tables' factor (kept within an int).
  double tough = hp * static_cast<double>(GameDatas::Tables().zombie.hpFactor);
  // The product is capped as a double before the cast, because converting a double too large for
  // an int is undefined.
  curHP = static_cast<int>(std::min(tough, static_cast<double>(std::numeric_limits<int>::max())));
}

void Zombie::MyUpdate() {
  AdvanceAnimation();  // events fire in here
  float frameTime = engine::Time::deltaTime();
  float dt = frameTime + remainderTime;
  remainderTime = 0;

  switch (currState) {
    case States::Run: {
      engine::Vector3 position = transform().position();
      engine::Vector3 offset = targetPoint - position;
      engine::Vector3 heading = offset.Normalized();
      engine::Vector3 step = heading * (speed * dt);
      float stepSq = step.SqrMagnitude();
      // Squared lengths give the same answer as lengths without a square root. Snapping to the
      // centre keeps small errors from adding up from tile to tile.
      if (stepSq >= offset.SqrMagnitude() || stepSq == 0) {
        transform().SetPosition(targetPoint);
        // Taken before the searches, so a change made while they run leaves a different stamp and
        // the idle branch searches again.
        std::uint64_t stamp = SearchStamp();
        if (GameActor* neighbor = FindNeighbor()) {
          if (!AttackNeighbor(neighbor)) {
            // A kind without that attack faces its neighbour and waits as an idle zombie
            // does, instead of asking again every frame.
            currState = States::Idle;
            PlayAnimation("Idle");
            findTime = GameDatas::Tables().zombie.idleSearchInterval;
          }
        } else if (FindNextTile()) {
          // The state stays Run, so the running animation goes on without a restart between tiles.
          FaceToward(targetPoint, 0);
        } else {
          currState = States::Idle;
          PlayAnimation("Idle");
          findTime = GameDatas::Tables().zombie.idleSearchInterval;
          quietSearch = {TileX, TileY, kSearchReach, stamp};
        }
      } else {
        transform().SetPosition(position + heading * (speed * frameTime));
      }
      break;
    }
    case States::Idle:
      findTime -= dt;
      if (findTime <= 0) {
        // Searched only if something near it changed since it last found neither a neighbour
        // nor a tile.
        if (std::uint64_t stamp = SearchStamp(); !quietSearch.Holds(TileX, TileY, kSearchReach, stamp)) {
          if (GameActor* neighbor = FindNeighbor()) {
            AttackNeighbor(neighbor);
          } else if (FindNextTile()) {
            currState = States::Run;
            FaceToward(targetPoint, 0);
            PlayAnimation("Run");
          } else {
            quietSearch = {TileX, TileY, kSearchReach, stamp};
          }
        }
        // Added rather than assigned, so the overshoot counts: with an interval of 0.5, a timer at
        // -0.02 restarts at 0.48.
        findTime += GameDatas::Tables().zombie.idleSearchInterval;
      }
      break;
    case States::Action:
      ActionAnimationLost();
      break;
    default:
      break;
  }
}

void Zombie::Hit(int damage) {
  if (curHP <= 0) return;
  // Asked before the base class handles the hit, while curHP still holds the old value.
  bool killing = IsKillingHit(damage);
  GamePawn::Hit(damage);
  if (killing) {
    // The counter stops at its largest value rather than wrap.
    Observable<int>& kills = PlayerInfo::Instance()->Kill;
    if (kills.value() < std::numeric_limits<int>::max()) kills.value(kills.value() + 1);
  }
}

void Zombie::OnAttack() { HitTargets(attackPower); }

void Zombie::OnAttack(GameActor* target) {
  if (IsPresent(target)) target->Hit(attackPower);
}

// The remainder is kept for MyUpdate, which adds it to the next dt it computes and then clears it.
void Zombie::OnAnimEnd(float remainder) {
  remainderTime = remainder;
  if (currState == States::Death) return;  // a dead zombie never walks again
  ClearTargets();
  findTime = AimDelay;
  currState = States::Idle;
}

GameActor* Zombie::FindNeighbor() {
  WorldManager* world = WorldManager::WorldMgr;
  return world ? AsGameActor(world->FindTargetNeighbor(this, ::ActorType::Player, isAirAttack)) : nullptr;
}

bool Zombie::AttackNeighbor(GameActor* neighbor) {
  FaceToward(neighbor->transform().position(), 0);
  const char* animName = neighbor->IsAir() ? "AttackA" : "Attack";
  // Action takes a span of targets, so the single neighbour is wrapped in an array that lasts for
  // the call.
  GameActor* one[1] = {neighbor};
  Action(animName, one);
  return FindEffectEvent(animName) != nullptr;
}

// Adding the centre tile's count lets a change there end the quiet period even when it lies beyond
// the zombie's reach. Without a world the stamp is 0, and both searches fail as well.
std::uint64_t Zombie::SearchStamp() const {
  WorldManager* world = WorldManager::WorldMgr;
  if (!world) return 0;
  const WorldManager::TileInfo* centre = world->GetTileInfo(world->OffsetX(), world->OffsetY());
  return world->ChangeStamp(TileX, TileY, kSearchReach) + (centre ? centre->Changes() : 0);
}

bool Zombie::FindNextTile() {
  WorldManager* world = WorldManager::WorldMgr;
  if (!world) return false;
  if (world->FindNextPosition(this, ::ActorType::Player, GameDatas::Tables().zombie.watchRange, isAirAttack, targetPoint)) return true;
  // Reached only when no watched player actor gives a way. With no target left, the result is
  // false and the callers leave the zombie idle.
  GameActor* center = mainTarget.get();
  return center && world->TargetNextPosition(this, center, targetPoint);
}
