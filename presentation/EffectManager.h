#pragma once
// The effect pool: makes effect instances from the "effects" pack on demand, keeps idle ones
// per key (oldest first), places a taken one relative to a reference by a following mode,
// and drives every live instance once per frame.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/PoolQueue.h"
#include "base/GameManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

class AnimationOwner;
class GameEffect;
namespace engine {
class Transform;
}

class EffectManager : public engine::ComponentT<EffectManager, GameManager<EffectManager>> {
 public:
  enum class FollowingType : std::int32_t {
    Child = 0,           // parented to the reference, keeping its own local placement
    Follow = 1,          // placed at its offset from the reference, then keeps to it each frame
    StartPosition = 2,   // placed at its offset from the reference once
    StartTransform = 3,  // as StartPosition, and turned by the reference's rotation
  };

  // Takes an instance of key for owner, places it by followType when a reference is given,
  // and switches it on. None (logged) when the key has no template.
  engine::GameObject* ActiveEffect(const std::string& key, AnimationOwner* owner, engine::Transform* reference,
                                   FollowingType followType);
  // As above, placed at a world point with its recorded rotation.
  engine::GameObject* ActiveEffect(const std::string& key, AnimationOwner* owner, engine::Vector3 startPosition);
  // Returns an instance to the pool of key (not while a game is loading).
  void DisableEffect(const std::string& key, engine::GameObject* effect);
  // Once per frame: every live instance's MyUpdate, in creation order.
  void UpdateEffects();
  // Destroys the idle instances and forgets every instance; templates stay known.
  void ClearEffects();
  // Loads template assetName of pack assetBundleName under key; the key's pool starts empty.
  void AddEffect(const std::string& key, const std::string& assetBundleName, const std::string& assetName);
  // Loads every unknown key "<pack>_<asset>" from pack "effects/<pack>", then waits a frame.
  engine::Routine AddEffects(std::vector<std::string> particleKeys);

  // Makes idle instances of key until its pool holds at least `idle` of them, so that a fight
  // that grows to that many at once takes every one from the pool. False when key has no
  // template.
  bool Prewarm(const std::string& key, size_t idle);
  // Every key an instance has been made for.
  std::vector<std::string> Keys() const;
  // Instances of key now switched on.
  size_t LiveCount(const std::string& key) const;

  // ---- views for tools and tests -----------------------------------------------------
  size_t ActiveCount() const { return activeEffects.size() - holes; }
  size_t PoolSize(const std::string& key) const;
  bool HasTemplate(const std::string& key) const { return effectInstances.count(key) > 0; }
  // Stops tracking an instance that is being destroyed.
  void Forget(GameEffect* effect);

 private:
  GameEffect* GetEffect(const std::string& key, AnimationOwner* owner);
  GameEffect* MakeInstance(const std::string& key);
  static void SetEffectTransform(GameEffect& effect, engine::Transform& reference, FollowingType followType);

  std::unordered_map<std::string, const engine::GameObject*> effectInstances;
  std::unordered_map<std::string, PoolQueue<engine::Handle<GameEffect>>> effects;
  std::vector<engine::Handle<GameEffect>> activeEffects;
  unsigned generation = 0;      // counts ClearEffects; instances of an earlier one are not pooled
  size_t holes = 0;      // forgotten instances' slots, closed up after the walk
  void CloseHoles();
};
