#include "actors/Energy.h"

#include <algorithm>

#include "actors/LevelLooks.h"
#include "engine/Runtime.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"

void Energy::Init(int newLevel, int exp) {
  // A level from outside (a scenario, a damaged save) past the last would leave the plant
  // with no hit points, which no hit could then take away.
  GameActor::Init(std::clamp(newLevel, 1, kMaxLevel), exp);
  production = GameDatas::EnergyProduction(level);
  hp = curHP = GameDatas::EnergyHp(level);
  level_looks::Show(levels, level);
}

bool Energy::IsUpgrade() { return level < kMaxLevel; }

bool Energy::OnUpgrade() {
  // A fallen building stays fallen; past level 3 there are no hit points or yield.
  if (!IsUpgrade() || curHP <= 0) return false;
  ++level;
  level_looks::Show(levels, level);
  production = GameDatas::EnergyProduction(level);
  hp = curHP = GameDatas::EnergyHp(level);  // an upgrade repairs the plant fully
  return true;
}

void Energy::MyUpdate() {
  timer -= engine::Time::deltaTime();
  if (timer > 0) return;
  timer += GameDatas::Tables().energyPeriod;
  PlayerInfo* player = PlayerInfo::Instance();
  if (player->Energy.value() < player->MaxEnergy.value())
    player->Energy.value(std::min(player->Energy.value() + production, player->MaxEnergy.value()));
}
