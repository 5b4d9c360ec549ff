#pragma once
// The flame unit, a model pawn: its flame reaches the first zombie on each of the four tiles
// toward its target, and the target itself wherever it stands. Its model animator's timed
// events land the attack and end it.
#include "actors/GamePawn.h"

class Flammer : public engine::ComponentT<Flammer, GamePawn> {
 public:
  void MyUpdate() override;

  // How many tiles the flame reaches: the balance tables' flameTiles.

 protected:
  void Awake() override;
  void AttackAimed(GameActor& target) override;

 private:
  void Burn(GameActor& target);
  // Hands the model animator's events to the pawn's event handlers.
  void OnModelEvent(int code, int index, float remainder);

  std::vector<GameActor*> flameTargets;  // kept so a burst does not allocate
};
