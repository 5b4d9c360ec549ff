#pragma once
// The component every effect template carries: what the effect was made for, who asked for
// it, how long it lives, and the placement it returns to when it goes back to the pool.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/PresentationComponents.h"

class AnimationOwner;
class EffectManager;
class SpriteFrames;
namespace engine {
class Transform;
}

class GameEffect : public engine::ComponentT<GameEffect> {
 public:
  const std::string& Key() const { return key; }
  AnimationOwner* Owner() const { return owner.get(); }
  // The transform this effect keeps to each frame; none for a placed effect.
  void Follow(engine::Transform* target);
  engine::Transform* FollowTarget() const;

  // Made for key by owner: records the current placement and switches the effect off.
  void Init(const std::string& key, AnimationOwner* owner);
  // Once per live frame: lifetime and following.
  virtual void MyUpdate();
  // Sent off at a target by an effect event; effects that fly (projectiles) answer.
  virtual void FireAt(AnimationOwner* target) { (void)target; }
  // Back to the pool, or destroyed when the template says so.
  virtual void DeleteEffect();
  // Once per live frame, before MyUpdate: the picture runs on this effect and its children.
  void StepLooks(float deltaTime);
  // Finds the pictures of this effect and its children, ahead of its first use.
  void PrepareLooks();

  bool IsKeepEffect = false;  // no lifetime; keeps its offset to the follow target
  float LifeTime = 0;         // seconds; 0 lives until released
  bool IsDelete = false;      // destroy on release instead of pooling

  float CurrentTime() const { return currentTime; }
  engine::Vector3 LocalPosition() const { return localPosition; }
  engine::Quaternion LocalRotation() const { return localRotation; }
  bool IsPooled() const { return isPooled; }

 protected:
  friend class EffectManager;
  friend void ::RegisterPresentationComponents(engine::ComponentRegistry& registry);

  void OnDisable() override;

  std::string key;
  engine::Handle<AnimationOwner> owner;
  float currentTime = 0;
  engine::Quaternion localRotation;
  engine::Vector3 localPosition;
  engine::Handle<engine::GameObject> follow;  // the followed transform's object

 private:
  bool isPooled = false;  // idle in its key's pool; guards against a second release
  unsigned generation = 0;  // the manager's clearing count when this instance was made
  size_t activeSlot = 0;    // where the manager walks it, so that forgetting it is one step
  // Found once per instance (a copy starts with its source's list, hence the owner check).
  std::vector<SpriteFrames*> looks;
  const engine::GameObject* looksFor = nullptr;
};
