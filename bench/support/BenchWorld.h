#pragma once
// A new game entered through the lobby, as a player starts one, from a fixed seed: every
// benchmark setting starts from the same world. Exits with a message when the packs are not
// built.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/GameBoot.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

inline void EnterNewBenchWorld(int seed) {
  engine::Runtime::Reset();
  engine::Random::InitState(seed);
  std::string bootError;
  int loadingFrames = 0;
  if (!GameBoot::StartWorld("", 1.0f / 30.0f, loadingFrames, bootError)) {
    std::fprintf(stderr, "the world cannot be entered (%s); build the packs first\n", bootError.c_str());
    std::exit(1);
  }
}
