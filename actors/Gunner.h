#pragma once
// Hits a small group: its aim and the enemies on the aim's four diagonal tiles, at most
// three of them, the farthest from the gunner first.
#include "actors/Soldier.h"

class Gunner : public engine::ComponentT<Gunner, Soldier> {
 public:
  Gunner() = default;

  void MyUpdate() override;

  // How many it hits at most: the balance tables' gunnerMaxTargets.

 private:
  // 1 when c1 is nearer the gunner than c2 (in tiles, the larger of the two differences),
  // -1 when farther, 0 when as near.
  int CompareActor(const GameActor* c1, const GameActor* c2) const;
  // Fills `group` with the aim and the diagonal enemies, cut to the three farthest.
  void ChooseGroup(GameActor* target);

  std::vector<GameActor*> group;  // kept between attacks so that attacks do not allocate
};
