#pragma once
// A piece of behaviour or data on a scene object. Hooks: Awake (creation) when the object
// first becomes active in the scene, OnEnable / OnDisable as it becomes active-and-enabled or
// stops being so, OnDestroy before it goes away, Update once per frame for those that ask.
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;

  GameObject* gameObject() const { return owner; }
  Transform& transform() const;

  bool enabled() const { return isEnabled; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Runs the routine at once until its first wait; it is then resumed by the engine.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  bool IsRunning(RoutineHandle handle) const;

  // Calls fn once after this many seconds of game time, unless the host is gone by then.
  void Invoke(std::function<void()> fn, float seconds);
  void CancelInvoke();

  // Whether this component goes on while the game is paused (see runsWhilePaused).
  bool RunsWhilePaused() const { return runsWhilePaused; }

  // The registered type name (set by the registry when made from a template, else empty).
  const std::string& TypeName() const;

  // Copying from a template: a copy of this component's fields, unattached.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Points references into the template at the copy.
  virtual void RemapReferences(const CloneMap& map);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Components that need the engine's per-frame Update say so in their constructor.
  bool wantsUpdate = false;
  // The interface and the player's controls go on while the game is paused: their updates,
  // routines and delayed calls keep the interface clock. Everything else stands still.
  bool runsWhilePaused = false;

  Component(const Component& other)
      : wantsUpdate(other.wantsUpdate), runsWhilePaused(other.runsWhilePaused), isEnabled(other.isEnabled),
        typeName(other.typeName) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Runtime;
  friend class ComponentRegistry;

  GameObject* owner = nullptr;
  bool isEnabled = true;
  bool awoken = false;
  bool enableCalled = false;  // OnEnable was the last of OnEnable/OnDisable to run
  int routineCount = 0;
  unsigned routineEpoch = 0;  // raised to stop every routine of this component at once
  int invokeCount = 0;  // delayed calls pending: a component without any leaves quickly
  const std::string* typeName = nullptr;
  size_t updateSlot = static_cast<size_t>(-1);
};

// Gives a component class its Clone() by copy construction.
template <typename Derived, typename Base = Component>
class ComponentT : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
