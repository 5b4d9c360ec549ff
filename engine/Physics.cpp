/*
 * Casts rays by walking the object tree from the scene roots and testing enabled boxes on masked
 * layers with Intersect, a slab test in the box's own space. Raycast keeps the nearest hit as it
 * walks, while RaycastAll collects the hits and sorts them. No spatial index is used, so the cost
 * of a cast grows with the number of active objects.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {
namespace {

// The range check comes first because shifting by a negative count, or by 32 or more, is undefined
// for a 32-bit int.
bool InMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

// Walks active objects; only objects on a masked layer have their components looked at.
template <typename Fn>
void ForEachCollider(const GameObject& object, int mask, Fn& fn) {
  // An inactive object ends the walk for its whole subtree, whereas an unmasked layer skips only
  // the object's own colliders.
  if (!object.activeInHierarchy()) return;
  if (InMask(object.layer, mask))
    for (const auto& c : object.Components())
      if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && box->enabled()) fn(*box);
  for (Transform* child : object.transform().Children()) ForEachCollider(*child->gameObject(), mask, fn);
}

}  // namespace

std::optional<RaycastHit> Physics::Intersect(const Ray& ray, BoxCollider& box) {
  // Into the box's own space, where it is axis-aligned; the ray parameter stays the world
  // distance because the mapping is affine and the world direction has unit length.
  const Transform& t = box.transform();
  Vector3 o = t.InverseTransformPoint(ray.origin);
  // Subtracting two mapped points cancels the translation. Under scale d is not of unit length,
  // and normalizing it would stop tEnter from being the world distance.
  Vector3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
  // The absolute value keeps lo below hi when a size is negative.
  Vector3 half{std::fabs(box.size.x) * 0.5f, std::fabs(box.size.y) * 0.5f, std::fabs(box.size.z) * 0.5f};
  Vector3 lo = box.center - half, hi = box.center + half;
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z};
  const float los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
  float tEnter = -Physics::kInfinity, tExit = Physics::kInfinity;
  int enterAxis = -1;
  float enterSign = 0;
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to this pair of faces either runs between them, leaving the range as it is,
    // or misses the box.
    if (std::fabs(ds[a]) < 1e-12f) {
      if (os[a] < los[a] || os[a] > his[a]) return std::nullopt;
      continue;
    }
    // For faces at -1 and 1, a ray from -5 with step 1 gives t0 = 4 and t1 = 6.
    float t0 = (los[a] - os[a]) / ds[a], t1 = (his[a] - os[a]) / ds[a];
    float sign = -1;  // entering through the low face looks back along -axis
    if (t0 > t1) std::swap(t0, t1), sign = 1;
    // The ray is inside the box from the latest entry to the earliest exit; if that entry comes
    // after that exit, it misses.
    if (t0 > tEnter) tEnter = t0, enterAxis = a, enterSign = sign;
    tExit = std::min(tExit, t1);
    if (tEnter > tExit) return std::nullopt;
  }
  if (tExit < 0 || tEnter < 0 || enterAxis < 0) return std::nullopt;  // behind, or starting inside
  Vector3 n;
  Vector3 scale = t.lossyScale();
  const float ss[3] = {scale.x, scale.y, scale.z};
  // A negative scale mirrors the box along this axis, so the outward direction flips too.
  float s = ss[enterAxis] < 0 ? -enterSign : enterSign;
  (enterAxis == 0 ? n.x : enterAxis == 1 ? n.y : n.z) = s;
  RaycastHit hit;
  hit.distance = tEnter;
  hit.point = ray.GetPoint(tEnter);
  hit.normal = (t.rotation() * n).Normalized();
  hit.collider = &box;
  return hit;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  auto test = [&](BoxCollider& box) {
    if (auto hit = Intersect(ray, box); hit && hit->distance <= maxDistance) hits.push_back(*hit);
  };
  for (const auto& root : Runtime::Get().Roots()) ForEachCollider(*root, layerMask, test);
  // Hits at equal distance keep the order of the walk.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  std::optional<RaycastHit> best;
  auto test = [&](BoxCollider& box) {
    auto hit = Intersect(ray, box);
    // The strict comparison keeps the first of equally near hits, which agrees with the front of
    // RaycastAll.
    if (hit && hit->distance <= maxDistance && (!best || hit->distance < best->distance)) best = hit;
  };
  for (const auto& root : Runtime::Get().Roots()) ForEachCollider(*root, layerMask, test);
  return best;
}

}  // namespace engine
