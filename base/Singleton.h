#pragma once
// One manager of each kind, found in the scene or made on first use. A made one lives on a
// scene object named "(singleton) " + the type's name that survives scene switches.
#include <string>

#include "base/TypeName.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

template <typename T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    if (T* held = instance.get()) return held;
    engine::Runtime& rt = engine::Runtime::Get();
    if (T* found = rt.FindObjectOfType<T>()) {
      instance = found;
      return found;
    }
    engine::GameObject* host = engine::GameObject::Create("(singleton) " + TypeNameOf<T>());
    rt.DontDestroyOnLoad(host);
    T* made = host->AddComponent<T>();
    instance = made;
    return made;
  }

  // True while an instance is held and its object exists (does not search or create).
  static bool Exists() { return instance.get() != nullptr; }

 private:
  static inline engine::Handle<T> instance;
};
