#pragma once
// Position, rotation and scale of a scene object relative to its parent; world values are
// derived by walking up the parents.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}

  GameObject* gameObject() const { return owner; }
  Transform* parent() const { return parentTransform; }
  int childCount() const { return static_cast<int>(children.size()); }
  Transform* GetChild(int index) const { return children[static_cast<size_t>(index)]; }
  const std::vector<Transform*>& Children() const { return children; }
  // Finds a descendant by a "/"-separated path of names, case-insensitively.
  Transform* Find(const std::string& path) const;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::one();

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void Rotate(Vector3 eulerDegrees) { localRotation = localRotation * Quaternion::Euler(eulerDegrees); }
  void LookAt(Vector3 worldTarget);

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner;
  Transform* parentTransform = nullptr;
  std::vector<Transform*> children;
};

}  // namespace engine
