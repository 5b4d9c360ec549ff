#pragma once
// A list of listeners for a widget event (a click, an edited text). Listeners are added at
// run time by the windows; copying a widget (instantiating a template or a row) gives the
// copy an empty list, so a copied button never calls the handlers of the original.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
 public:
  using Fn = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent&) { return *this; }

  void AddListener(Fn fn) {
    if (fn) listeners.push_back(std::move(fn));
  }
  void RemoveAllListeners() { listeners.clear(); }
  size_t ListenerCount() const { return listeners.size(); }

  void Invoke(Args... args) const {
    // A copy: a handler may add or clear listeners, or destroy the widget that owns us.
    std::vector<Fn> snapshot = listeners;
    for (auto& fn : snapshot) fn(args...);
  }

 private:
  std::vector<Fn> listeners;
};

}  // namespace engine
