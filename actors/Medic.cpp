#include "actors/Medic.h"

#include "world/WorldManager.h"

void Medic::MyUpdate() {
  std::optional<float> dt = BeginFrame();
  if (!dt) return;
  switch (currState) {
    case States::Idle:
      findTime -= *dt;
      if (findTime <= 0) {
        GameActor* patient = WorldManager::WorldMgr ? WorldManager::WorldMgr->MedicFindActor(TileX, TileY, raderRange) : nullptr;
        aim = patient;
        if (patient && patient->CurrHP() >= 1) currState = States::Aim;
        findTime += kSearchInterval;
      }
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
  int amount = static_cast<int>(DamageFactor() * static_cast<float>(attackPower));
  for (size_t k = 0; k < targets.size(); ++k) {
    GameActor* t = targets[k].get();
    if (!IsPresent(t)) continue;
    t->Heal(amount);
    GainExperience(kHealExperience);
  }
}

void Medic::OnAnimEnd(float remainder) {
  remainderTime = remainder;
  if (currState == States::Death) return;
  currShootingDelay = shootingDelay;
  isLoad = false;
  if (hasTargets) {
    bool someoneHealed = false;
    for (const auto& handle : targets)
      if (GameActor* t = handle.get(); IsPresent(t) && t->CurrHP() == t->HP()) someoneHealed = true;
    if (!someoneHealed) {
      currState = States::Aim;
      return;
    }
  }
  ClearTargets();
  findTime = AimDelay;
  currState = States::Idle;
}
