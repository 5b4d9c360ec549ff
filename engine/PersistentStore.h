#pragma once
// The persistent data folder may live somewhere that needs telling when its files change: in
// a browser it is a copy in memory of what IndexedDB holds, written back on a flush. Writers of
// that folder (saves, the save list, the language file, preferences) call Changed after each
// write; the platform that keeps such a copy installs the flush. Elsewhere it does nothing.
#include <functional>

namespace engine {

class PersistentStore {
 public:
  static void Changed();
  static void SetFlush(std::function<void()> flush);
};

}  // namespace engine
