#include "engine/sdl/SceneScan.h"

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

namespace engine {

namespace {

// Those of a kind that take part now: on an active object of the scene, and enabled.
template <class T>
void Gather(std::vector<T*>& out) {
  out.clear();
  for (T* c = T::First(); c; c = c->NextLive()) {
    const GameObject* go = c->gameObject();
    if (go && go->activeInHierarchy() && c->enabled()) out.push_back(c);
  }
}

}  // namespace

void SceneScan::Collect() {
  Gather(cameras);
  Gather(sprites);
  Gather(meshes);
  Gather(lines);
  Gather(texts);
  Gather(particles);
  Gather(audio);
}

Camera* SceneScan::MainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras)
    if (!best || c->depth < best->depth) best = c;
  return best;
}

}  // namespace engine

