#pragma once
// The officer's aura on one unit: it searches again sooner after losing a target, the more
// so the higher the officer's level.
#include "actors/GameBuff.h"

class OfficerBuff : public engine::ComponentT<OfficerBuff, GameBuff> {
 public:
  OfficerBuff() { BuffType = ::BuffType::Officer; }

  void Enter(GameActor* actor) override;
  void Exit(GameActor* actor) override;

  // Seconds taken off a unit's AimDelay at a buff level (levels 1 to 3; none otherwise).
  static float AimDelayCut(int buffLevel);
};
