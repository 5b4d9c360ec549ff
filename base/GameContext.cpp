#include "base/GameContext.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::unique_ptr<GameContext>& Held() {
  static std::unique_ptr<GameContext> held = std::make_unique<GameContext>();
  return held;
}
}  // namespace

GameContext& GameContext::Current() { return *Held(); }

void GameContext::StartFresh() { Held() = std::make_unique<GameContext>(); }

std::size_t GameContext::NextSlot() {
  static std::size_t next = 0;
  if (next == kSlots) {
    std::fprintf(stderr, "GameContext: more than %zu kinds of state; raise kSlots\n", kSlots);
    std::abort();
  }
  return next++;
}
