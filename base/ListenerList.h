#pragma once
// An ordered list of listeners. A listener is recognised by the key its subscriber gives
// (usually the subscriber's own address): the same key may be added more than once and is
// then called once per addition; removal takes out the most recently added occurrence.
//
// Listeners may subscribe or unsubscribe while being called: a call reaches the listeners
// present when it began, except those taken out before their turn (a closed window is not
// called after it has gone). Calling copies nothing, so a change that many listen to costs
// no allocation.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class ListenerList {
 public:
  using Key = const void*;
  using Fn = std::function<void(Args...)>;

  void Add(Key key, Fn fn) {
    // During a call the list must not move: the listener being called lives in it.
    (calling > 0 ? pending : entries).push_back({key, std::move(fn), true});
    ++live;
  }

  void Remove(Key key) {
    for (size_t i = pending.size(); i-- > 0;) {
      if (pending[i].key != key) continue;
      pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
      --live;
      return;
    }
    for (size_t i = entries.size(); i-- > 0;) {
      Entry& e = entries[i];
      if (!e.alive || e.key != key) continue;
      --live;
      if (calling > 0) {
        e.alive = false;  // the call in progress walks by index; closed up after it
        holes = true;
      } else {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return;
    }
  }

  void Call(const Args&... args) const {
    ++calling;
    const size_t count = entries.size();  // those added during the call wait for the next
    for (size_t i = 0; i < count; ++i)
      if (entries[i].alive) entries[i].fn(args...);
    if (--calling > 0) return;
    if (holes) {
      std::erase_if(entries, [](const Entry& e) { return !e.alive; });
      holes = false;
    }
    for (Entry& e : pending) entries.push_back(std::move(e));
    pending.clear();
  }

  size_t Count() const { return live; }
  void Clear() {
    if (calling > 0) {
      for (Entry& e : entries) e.alive = false;
      holes = !entries.empty();
      pending.clear();
    } else {
      entries.clear();
    }
    live = 0;
  }

 private:
  struct Entry {
    Key key;
    Fn fn;
    bool alive;
  };
  // Mutable: a call closes up the holes its listeners left and takes in those they added.
  mutable std::vector<Entry> entries;
  mutable std::vector<Entry> pending;
  mutable int calling = 0;
  mutable bool holes = false;
  size_t live = 0;
};
