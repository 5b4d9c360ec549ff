#pragma once
// While a template is copied, maps every object and component of the template to its copy
// so that references pointing inside the template can be pointed at the copy.
#include <unordered_map>

namespace engine {

class GameObject;
class Component;
class Transform;

class CloneMap {
 public:
  void Add(const GameObject* from, GameObject* to) { objects[from] = to; }
  void Add(const Component* from, Component* to) { components[from] = to; }

  GameObject* Map(const GameObject* from) const;
  Component* Map(const Component* from) const;
  Transform* Map(const Transform* from) const;

  // References that point outside the template stay as they are.
  void Remap(GameObject*& ref) const {
    if (auto* m = Map(ref)) ref = m;
  }
  void Remap(Transform*& ref) const {
    if (auto* m = Map(ref)) ref = m;
  }
  template <typename T>
  void Remap(T*& ref) const {
    if (auto* m = Map(static_cast<const Component*>(ref))) ref = static_cast<T*>(m);
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

}  // namespace engine
