#pragma once
// A wall segment: it blocks its tile, and the player thickens it in place up to level 3.
// Thickening adds hit points but keeps the damage already taken.
#include <vector>

#include "actors/GameActor.h"

class Wall : public engine::ComponentT<Wall, GameActor> {
 public:
  // The balance tables hold three levels of a wall.
  static constexpr int kMaxLevel = 3;

  void Init(int level, int exp) override;
  bool IsUpgrade() override;
  bool OnUpgrade() override;
  void Destory() override;

 private:
  friend void RegisterBuildingComponents(engine::ComponentRegistry& registry);

  std::vector<engine::GameObject*> levels;  // the looks of levels 1 to 3
};
