#pragma once
// An ordered list of listeners. A listener is recognised by the key its subscriber gives
// (usually the subscriber's own address): the same key may be added more than once and is
// then called once per addition; removal takes out the most recently added occurrence.
#include <functional>
#include <utility>
#include <vector>

template <typename... Args>
class ListenerList {
 public:
  using Key = const void*;
  using Fn = std::function<void(Args...)>;

  void Add(Key key, Fn fn) { entries.push_back({key, std::move(fn)}); }

  void Remove(Key key) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      if (it->first == key) {
        entries.erase(std::next(it).base());
        return;
      }
    }
  }

  void Call(const Args&... args) const {
    // A copy, so listeners may subscribe or unsubscribe while being called.
    auto snapshot = entries;
    for (auto& entry : snapshot) entry.second(args...);
  }

  size_t Count() const { return entries.size(); }
  void Clear() { entries.clear(); }

 private:
  std::vector<std::pair<Key, Fn>> entries;
};
