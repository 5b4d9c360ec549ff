#include "engine/Camera.h"

#include "engine/GameObject.h"

namespace engine {

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c = First(); c; c = c->NextLive()) {
    const GameObject* go = c->gameObject();
    // Cameras of templates, of inactive objects and disabled ones draw nothing.
    if (!go || !go->activeInHierarchy() || !c->enabled()) continue;
    if (!best || c->depth < best->depth) best = c;
  }
  return best;
}

}  // namespace engine
