#include "actors/Officer.h"

#include <algorithm>

#include "actors/OfficerBuff.h"
#include "actors/Warrior.h"
#include "engine/GameObject.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

void Officer::Init(int newLevel, int exp) {
  // The aura is ready before the officer steps on the grid, so that the units already
  // standing in range take it at once.
  buff = gameObject()->GetComponent<OfficerBuff>();
  if (buff) {
    buff->BuffType = ::BuffType::Officer;
    buff->BuffLevel = newLevel;
  }
  Soldier::Init(newLevel, exp);
}

bool Officer::TakesAura(GameActor* actor) const {
  return actor && actor != this && actor->ActorType() == ::ActorType::Player && actor->Material() == ActorMatrial::skin &&
         !dynamic_cast<Officer*>(actor) && !dynamic_cast<Warrior*>(actor);
}

void Officer::EnterObserver(GameActor* actor) {
  if (!buff || !TakesAura(actor)) return;
  // A unit reported twice must not take the buff twice, because leaving removes it only once.
  if (std::find(actors.begin(), actors.end(), actor) != actors.end()) return;
  actor->EnterBuff(buff);
  actors.push_back(actor);
}

void Officer::ExitObserver(GameActor* actor) {
  if (!TakesAura(actor)) return;
  auto found = std::find(actors.begin(), actors.end(), actor);
  if (found == actors.end()) return;
  actors.erase(found);
  if (buff) actor->ExitBuff(buff);
}

int Officer::AttackDamage() const {
  PlayerInfo::UpgradeInfo* weapons = PlayerInfo::Instance()->GetUpgradeInfo(UpgradeType::InfantryWeapons);
  int level = weapons ? weapons->Level.value() : 0;
  // A share of the attack by research level; none past the table (the research's last level).
  const auto& shares = GameDatas::Tables().officerBonus;
  if (level < 0 || level >= static_cast<int>(shares.size())) return attackPower;
  return attackPower + static_cast<int>(attackPower * shares[static_cast<size_t>(level)]);
}

// BuffLevel may change only between the two SetObserver calls, since units must leave at the level
// they entered with. A unit that entered at level 1 lost 0.15 seconds of AimDelay; leaving at
// level 2 would give back 0.3.
void Officer::OnLevelUp() {
  WorldManager* world = WorldManager::WorldMgr;
  bool onGrid = world && world->GetTileInfo(TileX, TileY) && world->GetTileInfo(TileX, TileY)->Find(this);
  if (onGrid && isObserver) world->SetObserver(this, observerRange, true);
  if (buff) buff->BuffLevel = level;
  if (onGrid && isObserver) world->SetObserver(this, observerRange, false);
}
