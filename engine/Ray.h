#pragma once
// A ray from the camera into the world, and what it hit.
#include "engine/Math.h"

namespace engine {

class BoxCollider;
class GameObject;
class Transform;

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  BoxCollider* collider = nullptr;
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
