#pragma once
// A value that tells its listeners when it changes. The player's counters, resources and
// research records are observables; windows listen while open.
#include <utility>

#include "base/ListenerList.h"

template <typename T>
class Observable {
 public:
  explicit Observable(T initValue = T{}) : _value(std::move(initValue)) {}

  const T& value() const { return _value; }

  // Writing the held value again calls nobody; a new value calls every valueChanged2
  // listener with it, then every valueChanged listener, each in the order added.
  void value(T v) {
    if (v == _value) return;
    _value = std::move(v);
    T current = _value;  // a listener may write again; each round sees its own value
    valueChanged2.Call(current);
    valueChanged.Call();
  }

  ListenerList<> valueChanged;
  ListenerList<T> valueChanged2;

 private:
  T _value;
};
