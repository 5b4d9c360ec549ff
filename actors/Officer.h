#pragma once
// A soldier with an aura: every other infantry unit (not officers, not warriors) standing
// within its observer range takes its buff while it stays there, at the officer's level.
// Of several officers a unit takes the best aura once. The officer's own hits grow with the
// InfantryWeapons research by a bonus of its own.
#include <vector>

#include "actors/Soldier.h"

class OfficerBuff;

class Officer : public engine::ComponentT<Officer, Soldier> {
 public:
  Officer() = default;

  void Init(int level, int exp) override;
  void EnterObserver(GameActor* actor) override;
  void ExitObserver(GameActor* actor) override;

  OfficerBuff* Buff() const { return buff; }
  // The units now under the aura.
  const std::vector<GameActor*>& Actors() const { return actors; }

 protected:
  int AttackDamage() const override;
  // The aura follows the new level: every unit leaves it and enters it again.
  void OnLevelUp() override;

 private:
  // Whether the aura applies to the actor at all.
  bool TakesAura(GameActor* actor) const;

  std::vector<GameActor*> actors;
  OfficerBuff* buff = nullptr;
};
