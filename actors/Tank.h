#pragma once
// The tank: its shell bursts where it lands, hitting every zombie on the 3 x 3 tiles around
// the target hard, whatever the tank's own attack power.
#include "actors/GamePawn.h"

class Tank : public engine::ComponentT<Tank, GamePawn> {
 public:
  void OnAttack() override;

  // The shell's blast rings and damage are the balance tables' "tank" record.
};
