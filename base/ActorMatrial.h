#pragma once
// What an actor is made of: living actors are healed by medics and buffed by officers, iron
// ones are repaired; hit effects are picked by the target's material too.
#include <cstdint>

enum class ActorMatrial : std::int32_t {
  skin = 0,
  iron = 1,
  stone = 2,
  wood = 3,
};
