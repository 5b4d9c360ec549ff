#include "world/GameActorEvent.h"

#include <algorithm>

void GameActorEvent::Remove(void* context, Handler handler) {
  Entry e{context, handler};
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (*it == e) {
      entries.erase(std::next(it).base());
      return;
    }
  }
}

bool GameActorEvent::Contains(void* context, Handler handler) const {
  return std::find(entries.begin(), entries.end(), Entry{context, handler}) != entries.end();
}

namespace {
// The subscribers of the raises in progress, one buffer per nesting level, shared by every
// event: capacity grows to the largest raise once and serves every actor after it.
std::vector<std::vector<GameActorEvent::Entry>>& Scratch() {
  static std::vector<std::vector<GameActorEvent::Entry>> levels;
  return levels;
}
std::size_t depth = 0;
}  // namespace

void GameActorEvent::Raise(GridActor* actor) {
  if (entries.empty()) return;
  auto& levels = Scratch();
  const std::size_t level = depth;
  if (levels.size() <= level) levels.resize(level + 1);
  levels[level].assign(entries.begin(), entries.end());
  ++depth;
  // By index, afresh each turn: a nested raise may add a level and move the outer buffers.
  for (std::size_t i = 0; i < levels[level].size(); ++i) {
    const Entry e = levels[level][i];
    e.handler(e.context, actor);
  }
  --depth;
  levels[level].clear();
}
