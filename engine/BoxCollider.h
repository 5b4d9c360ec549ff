#pragma once
// A box that rays can hit (actors, the ground). The object's layer decides which casts see it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class BoxCollider : public ComponentT<BoxCollider> {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
};

}  // namespace engine
