#include "presentation/TimedDestroy.h"

#include "engine/Runtime.h"

void TimedDestroy::After(engine::GameObject* object, float seconds) {
  if (!object) return;
  // The delayed call belongs to a component of the object itself, so it lives exactly as
  // long as the object does.
  auto* timer = object->AddComponent<TimedDestroy>();
  timer->Invoke([object] { engine::Destroy(object); }, seconds < 0 ? 0 : seconds);
}
