#include "actors/CommandCenter.h"

#include "actors/GameActorLinks.h"
#include "actors/SecondClock.h"
#include "engine/GameObject.h"
#include "presentation/EffectManager.h"
#include "actors/GameProjectile.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

// The strike's projectile starts this high above its target (how it looks, not a rule).
constexpr float kNuclearDropHeight = 15;

}  // namespace

void CommandCenter::Init(int newLevel, int exp) {
  GameActor::Init(newLevel, exp);
  fallen = false;
}

void CommandCenter::Hit(int damage) {
  // A fallen Command Center takes no more hits; a hit never heals.
  if (damage <= 0 || curHP <= 0) return;
  curHP -= damage;
  actor_links::PlayerHit(this);
  if (curHP > 0) return;
  fallen = true;
  actor_links::OpenExtinctionWindow();  // the game is lost
  Die();
}

int CommandCenter::NuclearRadius() {
  return GameDatas::Tables().nuclear.radius + GameDatas::DamageRange(PlayerInfo::Instance()->GetUpgradeInfo(UpgradeType::NuclearPower)->Level.value());
}

int CommandCenter::NuclearReload() {
  return GameDatas::Tables().nuclear.reload -
         GameDatas::ProductionSpeed(PlayerInfo::Instance()->GetUpgradeInfo(UpgradeType::NuclearDelay)->Level.value());
}

void CommandCenter::NeclearFire(engine::Vector3 target) {
  neclearTarget = target;
  engine::Vector3 start{target.x, target.y + kNuclearDropHeight, target.z};
  if (engine::GameObject* shot = EffectManager::Instance()->ActiveEffect("NuclearProjectile", this, start))
    if (GameProjectile* projectile = shot->GetComponent<GameProjectile>()) projectile->Fire(target);
  // One reload at a time: a second strike fired during a reload starts the count again
  // rather than running two counts that would each take a second away.
  StopCoroutine(nuclearTimer);
  nuclearTimer = StartCoroutine(NuclearTimer());
}

void CommandCenter::OnAttack() {
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->AttackRange(neclearTarget, NuclearRadius(), ActorType::Enemy, GameDatas::Tables().nuclear.damage);
}

engine::Routine CommandCenter::NuclearTimer() {
  PlayerInfo::TimerInfo& reload = PlayerInfo::Instance()->NuclearTimer;
  reload.IsDelay.value(true);
  reload.TimeSec.value(NuclearReload());
  SecondClock clock;
  while (PlayerInfo::Instance()->NuclearTimer.TimeSec.value() > 0) {
    co_await clock.NextSecond();
    PlayerInfo::TimerInfo& now = PlayerInfo::Instance()->NuclearTimer;  // a new game replaces the record
    now.TimeSec.value(now.TimeSec.value() - 1);
  }
  PlayerInfo::Instance()->NuclearTimer.IsDelay.value(false);
}
