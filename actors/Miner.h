#pragma once
// Harvests metal: standing next to a mine it works it, and each blow of its animation adds
// its attack power to the player's metal, up to the cap. A miner never fights, never gains
// experience and does not start battle music.
#include "actors/Soldier.h"

class Miner : public engine::ComponentT<Miner, Soldier> {
 public:
  Miner() = default;

  void MyUpdate() override;
  void OnAttack() override;
  void OnAnimEnd(float remainder) override;
  void Action(const std::string& animName, std::span<GameActor* const> targets) override;

};
