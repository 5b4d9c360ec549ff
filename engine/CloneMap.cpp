/*
 * Looks up the copy made for a template's object or component by its address, giving null for
 * anything that was never added.
 */
#include "engine/CloneMap.h"

#include "engine/GameObject.h"

namespace engine {

GameObject* CloneMap::Map(const GameObject* from) const {
  auto it = objects.find(from);
  return it == objects.end() ? nullptr : it->second;
}

Component* CloneMap::Map(const Component* from) const {
  auto it = components.find(from);
  return it == components.end() ? nullptr : it->second;
}

// Transforms have no entries of their own: the copy of the owning object supplies its transform.
Transform* CloneMap::Map(const Transform* from) const {
  if (!from) return nullptr;
  GameObject* o = Map(from->gameObject());
  return o ? &o->transform() : nullptr;
}

}  // namespace engine
