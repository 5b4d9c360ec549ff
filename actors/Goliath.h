#pragma once
// The goliath walker: a pawn whose reload after each attack vanishes once the Ultra Boost
// research is done, so that it fires again as soon as its attack animation ends.
#include "actors/GamePawn.h"

class Goliath : public engine::ComponentT<Goliath, GamePawn> {
 public:
  void OnAnimEnd(float remainder) override;
};
