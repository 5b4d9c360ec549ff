#include "actors/Wall.h"

#include <algorithm>

#include "actors/LevelLooks.h"
#include "rules/GameDatas.h"

void Wall::Init(int newLevel, int exp) {
  // A level from outside (a scenario, a damaged save) past the last would leave the wall
  // with no hit points, which no hit could then take away.
  GameActor::Init(std::clamp(newLevel, 1, kMaxLevel), exp);
  hp = curHP = GameDatas::WallHp(level);
  level_looks::Show(levels, level);
}

bool Wall::IsUpgrade() { return level < kMaxLevel; }

bool Wall::OnUpgrade() {
  // A fallen building stays fallen; past level 3 there are no hit points or yield.
  if (!IsUpgrade() || curHP <= 0) return false;
  int before = GameDatas::WallHp(level);
  ++level;
  level_looks::Show(levels, level);
  hp = GameDatas::WallHp(level);
  curHP += hp - before;  // the damage taken stays
  return true;
}

void Wall::Destory() {
  GameActor::Destory();  // back to level 1
  level_looks::Show(levels, level);
}
