/*
 * Builds and rearranges the object tree and runs component hooks as objects become active or stop
 * being so. Each link is kept twice, as ownership in ownedChildren and as a transform pointer in
 * the parent's children list, and both must change together. Changes to the tree or to the active
 * flag end in RefreshActive, which compares the new state with the stored one and runs hooks only
 * where it differs. Templates stay out of the scene, so their hooks do not run.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() {
  // Children go first so that nothing below outlives its parent's transform.
  ownedChildren.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  if (!parent) return Runtime::Get().AdoptRoot(std::move(object));
  return parent->AdoptChild(std::move(object));
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject* raw = child.get();
  raw->xform.parentTransform = &xform;
  xform.children.push_back(&raw->xform);
  ownedChildren.push_back(std::move(child));
  // The whole subtree must be marked as in the scene before RefreshActive, which treats objects
  // outside it as inactive.
  raw->SetInScene(inScene_);
  if (inScene_) raw->RefreshActive();
  return raw;
}

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::parent() const { return xform.parentTransform ? xform.parentTransform->owner : nullptr; }

bool GameObject::templateActive() const {
  for (const GameObject* o = this; o; o = o->parent())
    if (!o->active) return false;
  return true;
}

void GameObject::SetActive(bool value) {
  if (active == value) return;
  active = value;
  if (inScene_) RefreshActive();
}

void GameObject::SetInScene(bool value) {
  inScene_ = value;
  for (auto& child : ownedChildren) child->SetInScene(value);
}

void GameObject::RefreshActive() {
  bool parentActive = parent() ? parent()->hierarchyActive : true;
  // An object with its own flag on stays inactive under an inactive parent, and starts when the
  // parent does.
  bool now = inScene_ && active && parentActive && !destroyed;
  if (now == hierarchyActive) {
    // Nothing changes here, but a child may differ (it was just attached).
    for (size_t i = 0; i < ownedChildren.size(); ++i) ownedChildren[i]->RefreshActive();
    return;
  }
  // Stored before the hooks run, so they see the new state, and parents run before their children.
  hierarchyActive = now;
  if (now) RunHooksForActivation();
  else RunHooksForDeactivation();
  for (size_t i = 0; i < ownedChildren.size(); ++i) ownedChildren[i]->RefreshActive();
}

void GameObject::RunHooksForActivation() {
  Runtime& rt = Runtime::Get();
  // Goes by index and checks the state on every turn, because a hook may add components or
  // deactivate this very object.
  for (size_t i = 0; i < components.size() && hierarchyActive; ++i) {
    Component* c = components[i].get();
    if (!c->awoken) {
      c->awoken = true;
      if (c->wantsUpdate) rt.RegisterUpdate(c);
      c->Awake();
    }
    // Awake may have disabled the component or the object, or already caused OnEnable, so all
    // three are checked again.
    if (c->isEnabled && !c->enableCalled && hierarchyActive) {
      c->enableCalled = true;
      c->OnEnable();
    }
  }
}

void GameObject::RunHooksForDeactivation() {
  Runtime& rt = Runtime::Get();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    // Routines stop with the object and are not resumed when it becomes active again.
    if (c->routineCount > 0) rt.StopRoutinesOf(c);
    if (c->enableCalled) {
      c->enableCalled = false;
      c->OnDisable();
    }
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The owner is set first, so Awake can already reach its object and transform.
  c->owner = this;
  Component* raw = c.get();
  components.push_back(std::move(c));
  // On an inactive object Awake waits for the first activation.
  if (!activeInHierarchy()) return;
  Runtime& rt = Runtime::Get();
  raw->awoken = true;
  if (raw->wantsUpdate) rt.RegisterUpdate(raw);
  raw->Awake();
  if (raw->isEnabled && activeInHierarchy() && !raw->enableCalled) {
    raw->enableCalled = true;
    raw->OnEnable();
  }
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent() && (newParent || inScene_)) return;
  for (GameObject* p = newParent; p; p = p->parent())
    if (p == this) return;  // never under its own descendant
  // Holds ownership during the move; without it, erasing the entry from the old parent would
  // delete this object.
  std::unique_ptr<GameObject> self;
  if (GameObject* old = parent()) {
    auto& kids = old->ownedChildren;
    auto it = std::find_if(kids.begin(), kids.end(), [this](auto& k) { return k.get() == this; });
    self = std::move(*it);
    kids.erase(it);
    auto& ts = old->xform.children;
    ts.erase(std::find(ts.begin(), ts.end(), &xform));
  } else if (inScene_) {
    self = Runtime::Get().DetachRoot(this);
  } else {
    return;  // a template's root is owned by its pack; it cannot be moved
  }
  xform.parentTransform = nullptr;
  if (newParent) {
    xform.parentTransform = &newParent->xform;
    newParent->xform.children.push_back(&xform);
    newParent->ownedChildren.push_back(std::move(self));
    SetInScene(newParent->inScene_);
  } else {
    Runtime::Get().AdoptRoot(std::move(self));
  }
  // Moving from an active parent to an inactive one or into a template runs OnDisable here;
  // between two active parents no hooks run.
  RefreshActive();
}

void GameObject::MarkDestroyed() {
  destroyed = true;
  // Handles to this object and its components turn null from here on, even while the object is
  // still in memory.
  life.reset();
  for (auto& child : ownedChildren) child->MarkDestroyed();
}

}  // namespace engine
