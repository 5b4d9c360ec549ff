#pragma once
// Which side an actor is on.
#include <cstdint>

enum class ActorType : std::int32_t {
  Player = 0,      // the player's side
  Enemy = 1,       // zombies
  Mine = 2,        // mineral deposits that miners work
  Neutrality = 3,
};
