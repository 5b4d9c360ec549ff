/*
 * Keeps a component's enabled flag in step with its OnEnable and OnDisable hooks, and passes
 * coroutines and delayed calls to the Runtime with the component as their host. References are
 * remapped through the ComponentRegistry, which finds the fields by the component's type name.
 */
#include "engine/Component.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  // While the object is inactive only the flag changes; GameObject reads it on activation and
  // calls OnEnable then.
  if (!owner || !owner->activeInHierarchy()) return;
  if (value && !enableCalled) {
    // Marked before the hook runs, so a SetEnabled call made inside OnEnable sees the current
    // state.
    enableCalled = true;
    OnEnable();
  } else if (!value && enableCalled) {
    enableCalled = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const { return isEnabled && owner && owner->activeInHierarchy(); }

RoutineHandle Component::StartCoroutine(Routine routine) { return Runtime::Get().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { Runtime::Get().StopRoutine(handle); }
void Component::StopAllCoroutines() { Runtime::Get().StopRoutinesOf(this); }
bool Component::IsRunning(RoutineHandle handle) const { return Runtime::Get().IsRunning(handle); }

void Component::Invoke(std::function<void()> fn, float seconds) { Runtime::Get().AddInvoke(this, std::move(fn), seconds); }
void Component::CancelInvoke() { Runtime::Get().CancelInvokes(this); }

const std::string& Component::TypeName() const {
  static const std::string none;
  return typeName ? *typeName : none;
}

void Component::RemapReferences(const CloneMap& map) { ComponentRegistry::Instance().RemapFields(*this, map); }

}  // namespace engine
