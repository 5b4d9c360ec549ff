#pragma once
// The power plant: adds energy every 2 seconds up to the cap, more at higher levels. The
// player levels it up in place (to 3), which also repairs it fully.
#include <vector>

#include "actors/GameActor.h"

class Energy : public engine::ComponentT<Energy, GameActor> {
 public:
  // The balance tables hold three levels of a plant; the period between yields is theirs too.
  static constexpr int kMaxLevel = 3;

  void Init(int level, int exp) override;
  bool IsUpgrade() override;
  bool OnUpgrade() override;
  void MyUpdate() override;

  int Production() const { return production; }

 private:
  friend void RegisterBuildingComponents(engine::ComponentRegistry& registry);

  std::vector<engine::GameObject*> levels;  // the looks of levels 1 to 3
  int production = 8;
  float timer = 1;  // the first yield comes 1 s after a new plant is made
};
