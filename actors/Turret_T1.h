#pragma once
// The first turret, which the player never buys: it is upgraded in place into the T1+ turret,
// a fresh actor at the same spot that fires double shots.
#include "actors/GamePawn.h"
#include "actors/MachineComponents.h"

class Turret_T1 : public engine::ComponentT<Turret_T1, GamePawn> {
 public:
  // The pool key of what the upgrade puts in its place.
  static constexpr const char* kUpgradeTemplate = "S_Turret_T1Plus";

  bool IsUpgrade() override { return true; }
  // Takes this turret off the grid and back to the pool, and stands a fresh T1+ turret in
  // its place, selected. False: this actor did not gain a level, it was replaced.
  bool OnUpgrade() override;
  // The actor that took this one's place at the last upgrade (none before one).
  GameActor* Replacement() const { return replacement.get(); }

 private:
  engine::Handle<GameActor> replacement;
};
