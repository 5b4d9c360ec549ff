#pragma once
// The tank: its shell bursts where it lands, hitting every zombie on the 3 x 3 tiles around
// the target hard, whatever the tank's own attack power.
#include "actors/GamePawn.h"

class Tank : public engine::ComponentT<Tank, GamePawn> {
 public:
  void OnAttack() override;

  static constexpr int kBlastRange = 2;  // rings 0 and 1: the target's tile and its neighbours
  static constexpr int kBlastDamage = 1000;
};
