#include "engine/Camera.h"

#include "engine/Runtime.h"

namespace engine {

Camera* Camera::main() {
  Camera* best = nullptr;
  bool tied = false;
  for (Camera* c : Runtime::Get().EnabledCameras()) {
    if (!best || c->depth < best->depth) {
      best = c;
      tied = false;
    } else if (c->depth == best->depth) {
      tied = true;
    }
  }
  if (!tied) return best;
  // Several share the lowest depth: the first in the scene's order wins, as a walk meets it.
  best = nullptr;
  for (auto& root : Runtime::Get().Roots()) {
    std::vector<Camera*> found;
    root->GetComponentsInChildren(found, false);
    for (Camera* c : found)
      if (c->enabled() && (!best || c->depth < best->depth)) best = c;
  }
  return best;
}

void Camera::OnEnable() { Runtime::Get().AddEnabledCamera(this); }
void Camera::OnDisable() { Runtime::Get().RemoveEnabledCamera(this); }

}  // namespace engine
