/*
 * Searches for a patient, then repeats the "Attack" action on it, with OnAttack healing where
 * other pawns do damage.
 */
#include "actors/Medic.h"

#include "rules/GameDatas.h"
#include "world/WorldManager.h"

void Medic::MyUpdate() {
  std::optional<float> dt = BeginFrame();
  if (!dt) return;
  switch (currState) {
    case States::Idle:
      IdleSearch(*dt, GameDatas::Tables().searchIntervals.medic, [this](WorldManager& world) { return world.MedicFindActor(TileX, TileY, raderRange); });
      break;
    case States::Aim:
      if (KeepAim() && isLoad) {
        GameActor* one[1] = {aim.get()};
        Action("Attack", one);
      }
      break;
    default:
      break;
  }
}

void Medic::OnAttack() {
  if (!hasTargets) return;
  // The cast drops the fraction: a factor of 1.25 on an attackPower of 10 heals 12.
  int amount = static_cast<int>(DamageFactor() * static_cast<float>(attackPower));
  for (size_t k = 0; k < targets.size(); ++k) {
    GameActor* t = targets[k].get();
    if (!IsPresent(t)) continue;
    t->Heal(amount);
    GainExperience(GameDatas::Tables().experience.heal);
  }
}

// GamePawn::OnAnimEnd asks this: false drops the targets and returns to Idle, true goes back to
// Aim. Absent patients are passed over.
bool Medic::StaysOnTargets() const {
  for (const auto& handle : targets)
    if (GameActor* t = handle.get(); IsPresent(t) && t->CurrHP() == t->HP()) return false;
  return true;
}
