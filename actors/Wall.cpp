#include "actors/Wall.h"

#include "actors/LevelLooks.h"
#include "rules/GameDatas.h"

void Wall::Init(int newLevel, int exp) {
  GameActor::Init(newLevel, exp);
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
