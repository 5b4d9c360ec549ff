#pragma once
// The find-or-make step of a game manager, apart so that only the classes using it pull in
// the runtime's scene search.
#include "base/GameContext.h"
#include "base/TypeName.h"
#include "engine/Runtime.h"

template <typename T>
T* GameManager<T>::Instance() {
  GameContext& context = GameContext::Current();
  if (T* held = context.Manager<T>()) return held;
  engine::Runtime& rt = engine::Runtime::Get();
  if (T* found = rt.FindObjectOfType<T>()) {
    context.SetManager(found);
    return found;
  }
  engine::GameObject* host = engine::GameObject::Create("(singleton) " + TypeNameOf<T>());
  rt.DontDestroyOnLoad(host);
  T* made = host->AddComponent<T>();
  context.SetManager(made);
  return made;
}
