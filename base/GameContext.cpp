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
  static std::atomic<std::size_t> next{0};
  std::size_t slot = next++;
  if (slot >= kSlots) {
    std::fprintf(stderr, "GameContext: more than %zu kinds of state; raise kSlots\n", kSlots);
    std::abort();
  }
  return slot;
}

void* GameContext::MakeData(std::size_t slot, std::shared_ptr<void> (*make)()) {
  std::lock_guard<std::mutex> guard(dataLock);
  if (!data[slot]) {
    data[slot] = make();
    dataPtr[slot].store(data[slot].get(), std::memory_order_release);
  }
  return data[slot].get();
}
