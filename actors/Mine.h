#pragma once
// A deposit of metal: a passive, neutral obstacle that miners stand next to and work.
#include "actors/GameActor.h"
#include "actors/InfantryComponents.h"

class Mine : public engine::ComponentT<Mine, GameActor> {
 public:
  Mine() = default;

  int Production() const { return production; }

 protected:
  friend void ::RegisterInfantryComponents(engine::ComponentRegistry& registry);

  int production = 10;
  float timer = 1;
};
