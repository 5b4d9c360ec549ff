#pragma once
// Heals the most wounded infantry in range instead of shooting. The InfantryWeapons research
// strengthens the healing; each heal brings experience. A medic stays on its patient until
// the patient is fully healed, then looks for the next one.
#include "actors/Soldier.h"

class Medic : public engine::ComponentT<Medic, Soldier> {
 public:
  Medic() = default;

  void MyUpdate() override;
  void OnAttack() override;

  // Experience a heal brings: the balance tables' "experience" record.

 protected:
  // The same patient again only while nobody it tends is fully healed.
  bool StaysOnTargets() const override;
};
