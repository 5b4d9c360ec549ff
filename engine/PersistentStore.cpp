/*
 * Keeps one process-wide callback that Changed runs synchronously; installing an empty function
 * turns it off again.
 */
#include "engine/PersistentStore.h"

#include <utility>

namespace engine {
namespace {

std::function<void()>& Flush() {
  static std::function<void()> flush;
  return flush;
}

}  // namespace

void PersistentStore::Changed() {
  if (Flush()) Flush()();
}

void PersistentStore::SetFlush(std::function<void()> flush) { Flush() = std::move(flush); }

}  // namespace engine
