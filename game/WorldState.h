#pragma once
// The whole state of the running game as canonical text and as one hash of it: every actor
// the pool has made (template, tile, hit points, level, experience, fighting state, in play
// or pooled), the wave spawner and the player. Two runs that agree in every step agree here;
// the golden determinism check compares the hash of a fixed game with a stored value.
#include <string>

class WorldState {
 public:
  // One line per record, in the order the actors were made; empty without a world.
  static std::string Describe();
  // The 64-bit FNV-1a hash of Describe(), as 16 hex digits.
  static std::string Hash();
};
