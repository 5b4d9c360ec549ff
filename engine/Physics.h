#pragma once
// Ray casts against the box colliders of the running scene. A layer mask has bit n set for
// layer n (the ground is layer 11, mask 2048). Only active colliders of active objects count.
#include <limits>
#include <optional>
#include <vector>

#include "engine/Ray.h"

namespace engine {

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kGroundLayer = 11;
  static constexpr int kGroundMask = 1 << kGroundLayer;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest hit within maxDistance, or nothing.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
  // Every hit within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, int layerMask = kAllLayers);
  // Where the ray enters a box collider, if it does (a ray that starts inside it misses).
  static std::optional<RaycastHit> Intersect(const Ray& ray, BoxCollider& box);
};

}  // namespace engine
