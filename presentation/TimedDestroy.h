#pragma once
// Takes its object out of the scene after some seconds of game time. Sounds and bursts made
// for an animation clean themselves up this way, even when whatever made them is gone first.
#include "engine/Component.h"
#include "engine/GameObject.h"

class TimedDestroy : public engine::ComponentT<TimedDestroy> {
 public:
  static void After(engine::GameObject* object, float seconds);
};
