#include "engine/Camera.h"

#include "engine/Runtime.h"

namespace engine {

Camera* Camera::main() {
  Camera* best = nullptr;
  for (auto& root : Runtime::Get().Roots()) {
    std::vector<Camera*> found;
    root->GetComponentsInChildren(found, false);
    for (Camera* c : found)
      if (c->enabled() && (!best || c->depth < best->depth)) best = c;
  }
  return best;
}

}  // namespace engine
