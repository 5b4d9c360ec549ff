#include "base/GameContext.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Never destroyed: scene objects torn down at exit still reach their managers through it, in
// whatever order the process's statics go.
GameContext*& Held() {
  static GameContext* held = new GameContext();
  return held;
}
}  // namespace

GameContext& GameContext::Current() { return *Held(); }

void GameContext::StartFresh() {
  delete Held();
  Held() = new GameContext();
}

std::size_t GameContext::NextSlot() {
  static std::size_t next = 0;
  if (next == kSlots) {
    std::fprintf(stderr, "GameContext: more than %zu kinds of state; raise kSlots\n", kSlots);
    std::abort();
  }
  return next++;
}
