#pragma once
// A scene object: name, active flag, layer, transform, ordered components and children.
// Objects are owned by the engine (the runtime holds scene roots, parents hold children);
// the game keeps plain pointers to objects it knows are alive, or a Handle when it cannot.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Runtime;

class GameObject {
  // Read of every actor on every frame (whether it is active, where it stands): first, so
  // that they share a cache line or two.
  bool active = true;
  bool hierarchyActive = false;
  bool inScene_ = false;
  bool destroyed = false;
  Transform xform{*this};

 public:
  // Creates an object in the running scene (or under a parent, which may be a template).
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Creates a template: outside the scene, its components get no hooks and no frames.
  static std::unique_ptr<GameObject> CreateTemplate(std::string name);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  int layer = 0;

  Transform& transform() { return xform; }
  const Transform& transform() const { return xform; }

  bool activeSelf() const { return active; }
  bool activeInHierarchy() const { return inScene_ && hierarchyActive; }
  void SetActive(bool value);

  GameObject* parent() const;
  // Takes ownership of an object made outside the scene (a copy, a template part) as the
  // last child; it joins the scene when this object is in it.
  GameObject* AdoptChild(std::unique_ptr<GameObject> child);
  // Moves this object under another (or to the scene root); keeps the local transform.
  void SetParent(GameObject* newParent);

  bool inScene() const { return inScene_; }
  bool IsTemplate() const { return !inScene_; }
  bool IsDestroyed() const { return destroyed; }
  bool dontDestroyOnLoad = false;

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchyOrTemplate()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : xform.Children())
      if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchyOrTemplate()) return;
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : xform.Children()) child->gameObject()->GetComponentsInChildren(out, includeInactive);
  }

  // A token that expires when the object is destroyed; see Handle.
  std::weak_ptr<void> LifeToken() const { return life; }

 private:
  friend class Runtime;
  friend class Transform;
  explicit GameObject(std::string name);

  bool activeInHierarchyOrTemplate() const { return inScene_ ? hierarchyActive : templateActive(); }
  bool templateActive() const;
  void Attach(std::unique_ptr<Component> c);
  void SetInScene(bool value);
  // Recomputes hierarchyActive for this subtree and runs the hooks that the change calls for.
  void RefreshActive();
  void RunHooksForActivation();
  void RunHooksForDeactivation();
  void MarkDestroyed();

  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<GameObject>> ownedChildren;
  std::shared_ptr<int> life = std::make_shared<int>(0);
};

// A reference to an object or component that knows when its object has been destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : ptr(target) {  // NOLINT: implicit on purpose, like a pointer
    if (const GameObject* o = target ? ObjectOf(target) : nullptr) life = o->LifeToken();
  }
  T* get() const { return ptr && !life.expired() ? ptr : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }

 private:
  static const GameObject* ObjectOf(const GameObject* o) { return o; }
  static const GameObject* ObjectOf(const Component* c) { return c->gameObject(); }
  T* ptr = nullptr;
  std::weak_ptr<void> life;
};

}  // namespace engine
