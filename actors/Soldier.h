#pragma once
// The player's infantry: cheap units bought with energy, counted against the population cap.
// A soldier hits harder with the InfantryWeapons research and takes less from each hit with
// InfantryArmor (both read when they are used), gains experience on every successful hit and
// rises a level at a time up to its highest level, reloading faster at each. A soldier of the
// highest level can be converted into a warrior once a biotechnology lab stands.
#include <algorithm>
#include <optional>

#include "actors/GamePawn.h"
#include "actors/InfantryComponents.h"
#include "world/WorldManager.h"

class Soldier : public engine::ComponentT<Soldier, GamePawn> {
 public:
  Soldier() = default;

  // Joins the population and raises every infantry price by its cost.
  void Init(int level, int exp) override;
  // The warrior conversion (the HUD charges the energy): the soldier goes back to the pool
  // and a level-1 warrior takes its place, selected.
  void OnUpgrade(UpgradeType type) override;
  // Each hit is lowered by the infantry armour; a hit weaker than the armour deals nothing.
  void Hit(int damage) override;
  void OnAttack() override;
  void Selected(bool value) override;
  int MaxLevel() const override { return maxLevel; }
  // No higher than the unit can rise, whatever looks it carries.
  int LevelCount() const override { return std::min(GamePawn::LevelCount(), maxLevel); }

  int Cost() const { return cost; }
  bool IsWarrior() const { return isWarrior; }
  float LevelWeight() const { return levelWeight; }

  // Experience a successful hit brings: the balance tables' "experience" record.

 protected:
  friend void ::RegisterInfantryComponents(engine::ComponentRegistry& registry);

  // The pause after an attack at a level.
  float ReloadDelay(int atLevel) const;
  // Adds experience below the highest level, rising at most one level.
  void GainExperience(int amount);
  // A new level was reached (shootingDelay is already the new level's).
  virtual void OnLevelUp() {}
  // Damage of one hit of this kind now.
  virtual int AttackDamage() const;
  // The research factor of infantry damage and healing, and the armour, now.
  static float DamageFactor();
  static int Armour();
  // Leaves the population (death or conversion).
  void LeavePopulation();

  // The start of an infantry frame: the animation advances; a unit held in reserve or busy
  // with an action stops there. Otherwise it turns toward its aim and reloads, and the
  // frame's time step (with what the last animation left over) is returned.
  std::optional<float> BeginFrame();
  // In Idle: the search clock runs down; when it runs out, `find` names the new aim (Aim
  // when it is alive) and the clock goes up by the interval, found or not.
  template <typename Find>
  void IdleSearch(float dt, float interval, Find&& find) {
    findTime -= dt;
    if (findTime > 0) return;
    GameActor* found = WorldManager::WorldMgr ? AsGameActor(find(*WorldManager::WorldMgr)) : nullptr;
    aim = found;
    if (found && found->CurrHP() >= 1) currState = States::Aim;
    findTime += interval;
  }
  // In Aim: back to Idle when the aim is gone or dead; true when the aim is alive.
  bool KeepAim();

  // ---- template data ---------------------------------------------------------------
  int maxLevel = 5;
  int cost = 1;
  bool isWarrior = true;
  int kill = 0;
  float levelWeight = 0.5f;
};
