#include "engine/sdl/SceneScan.h"

#include <typeinfo>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

namespace engine {

SceneScan::Kind SceneScan::KindOf(Component& c) {
  const void* type = &typeid(c);
  if (auto it = kinds.find(type); it != kinds.end()) return it->second;
  Kind k = dynamic_cast<Camera*>(&c)           ? Kind::Camera
           : dynamic_cast<SpriteRenderer*>(&c) ? Kind::Sprite
           : dynamic_cast<MeshRenderer*>(&c)   ? Kind::Mesh
           : dynamic_cast<LineRenderer*>(&c)   ? Kind::Line
           : dynamic_cast<TextMesh*>(&c)       ? Kind::Text
           : dynamic_cast<ParticleSystem*>(&c) ? Kind::Particles
           : dynamic_cast<AudioSource*>(&c)    ? Kind::Audio
                                               : Kind::Other;
  kinds.emplace(type, k);
  return k;
}

void SceneScan::Visit(const GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& owned : object.Components()) {
    Component& c = *owned;
    if (!c.enabled()) continue;
    switch (KindOf(c)) {
      case Kind::Camera: cameras.push_back(static_cast<Camera*>(&c)); break;
      case Kind::Sprite: sprites.push_back(static_cast<SpriteRenderer*>(&c)); break;
      case Kind::Mesh: meshes.push_back(static_cast<MeshRenderer*>(&c)); break;
      case Kind::Line: lines.push_back(static_cast<LineRenderer*>(&c)); break;
      case Kind::Text: texts.push_back(static_cast<TextMesh*>(&c)); break;
      case Kind::Particles: particles.push_back(static_cast<ParticleSystem*>(&c)); break;
      case Kind::Audio: audio.push_back(static_cast<AudioSource*>(&c)); break;
      case Kind::Other: break;
    }
  }
  for (const Transform* child : object.transform().Children()) Visit(*child->gameObject());
}

void SceneScan::Collect() {
  cameras.clear();
  sprites.clear();
  meshes.clear();
  lines.clear();
  texts.clear();
  particles.clear();
  audio.clear();
  for (const auto& root : Runtime::Get().Roots()) Visit(*root);
}

Camera* SceneScan::MainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras)
    if (!best || c->depth < best->depth) best = c;
  return best;
}

}  // namespace engine

