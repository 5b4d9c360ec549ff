#pragma once
// Timed events carried by sprite animations; each calls the animated actor back.
#include <cstdint>

enum class SAnimEvent : std::int32_t {
  EffectEnable = 0,        // OnEffectEnable(index)
  EffectTargetEnable = 1,  // OnEffectTargetEnable(index)
  EffectFire = 2,          // OnEffectFire(index)
  Attack = 3,              // OnAttack()
  AnimEnd = 4,             // OnAnimEnd(time left over)
};
