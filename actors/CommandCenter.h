#pragma once
// The heart of the base on the centre tile. When it falls the game is lost: the extinction
// window is asked for, and the wave spawner stops. It also launches the nuclear strike: a
// projectile falls on the aimed point, hits every zombie within the rings its research
// allows, and the strike then reloads for a number of whole seconds.
#include "actors/GameActor.h"
#include "engine/Routine.h"

class CommandCenter : public engine::ComponentT<CommandCenter, GameActor> {
 public:
  // The strike's damage, and its rings and reload before research, are the balance tables'
  // "nuclear" record.

  void Init(int level, int exp) override;
  void Hit(int damage) override;
  // The projectile landed: the blast.
  void OnAttack() override;

  // Fires a strike at a point on the ground; the HUD has checked and taken the energy.
  void NeclearFire(engine::Vector3 target);
  // Rings hit by a strike at the current research level (20, 22 or 25).
  static int NuclearRadius();
  // Seconds of reload at the current research level (10, 8 or 5).
  static int NuclearReload();

  // True from the hit that took it to 0 until it is initialised again: the game is over.
  bool HasFallen() const { return fallen; }
  engine::Vector3 NeclearTarget() const { return neclearTarget; }

 private:
  engine::Routine NuclearTimer();

  engine::Vector3 neclearTarget;
  engine::RoutineHandle nuclearTimer;
  bool fallen = false;
};
