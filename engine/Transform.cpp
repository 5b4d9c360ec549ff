/*
 * Converts between local and world space by recursing through the parents, so nothing is cached
 * and a changed parent shows in the next read. Setters turn the world value into the parent's
 * space and store only the local one.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "engine/Names.h"

namespace engine {

Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts are skipped, so "a//b" finds the same object as "a/b" and an empty path returns
    // this transform.
    if (!part.empty()) {
      const Transform* next = nullptr;
      for (Transform* child : current->children) {
        if (NamesEqual(child->gameObject()->name, part)) {
          next = child;
          break;
        }
      }
      if (!next) return nullptr;
      current = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then translate; InverseTransformPoint undoes these in the opposite order.
  Vector3 v = localRotation * localScale.Scale(local) + localPosition;
  return parentTransform ? parentTransform->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 v = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
  Vector3 unrotated = localRotation.Inverse() * (v - localPosition);
  // A zero scale divides by 1 instead, so a flattened axis gives no infinity or NaN.
  auto safe = [](float s) { return s == 0 ? 1.0f : s; };
  return {unrotated.x / safe(localScale.x), unrotated.y / safe(localScale.y), unrotated.z / safe(localScale.z)};
}

Vector3 Transform::position() const {
  return parentTransform ? parentTransform->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parentTransform ? parentTransform->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation = parentTransform ? parentTransform->rotation().Inverse() * world : world;
}

Vector3 Transform::lossyScale() const {
  return parentTransform ? parentTransform->lossyScale().Scale(localScale) : localScale;
}

void Transform::LookAt(Vector3 worldTarget) {
  Vector3 dir = worldTarget - position();
  // A target practically at this position gives no direction, so the rotation stays.
  if (dir.SqrMagnitude() > 1e-12f) SetRotation(Quaternion::LookRotation(dir));
}

}  // namespace engine
