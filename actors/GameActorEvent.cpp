/*
 * Keeps handlers paired with their contexts and calls them in list order with an actor. Raise
 * walks a copy, so handlers may change the list during a pass; one removed midway is still called
 * in that pass.
 */
#include "actors/GameActorEvent.h"

#include <algorithm>

void GameActorEvent::Remove(void* context, Handler handler) {
  Entry e{context, handler};
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (*it == e) {
      // Removes the latest match only; a reverse iterator's base is one element further on, hence
      // the step.
      entries.erase(std::next(it).base());
      return;
    }
  }
}

bool GameActorEvent::Contains(void* context, Handler handler) const {
  return std::find(entries.begin(), entries.end(), Entry{context, handler}) != entries.end();
}

void GameActorEvent::Raise(GameActor* actor) {
  if (entries.empty()) return;
  if (depth > 0) {
    // Raised again from inside a handler: a private snapshot keeps the outer one intact.
    std::vector<Entry> snapshot = entries;
    ++depth;
    for (const Entry& e : snapshot) e.handler(e.context, actor);
    --depth;
    return;
  }
  // Reuses one buffer for outer passes, which depth guards from nested ones.
  raising.assign(entries.begin(), entries.end());
  ++depth;
  for (std::size_t i = 0; i < raising.size(); ++i) raising[i].handler(raising[i].context, actor);
  --depth;
  raising.clear();
}
