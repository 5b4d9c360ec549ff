#pragma once
// The one source of actor scene objects. It makes an actor from its template the first time
// one is asked for, hands dead actors out again instead of making new ones, registers the
// starting base that comes with the world scene, and runs every live actor's update once per
// frame. From the number of actors updated it sets how many sprite changes the animation may
// leave out under load.
#include <map>
#include <string>
#include <vector>

#include "base/PoolQueue.h"
#include "base/GameManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class GameActor;

class ActorManager : public engine::ComponentT<ActorManager, GameManager<ActorManager>> {
 public:
  // An actor of the template asset of the pack, at the position and turned to the rotation,
  // active and held in reserve; the caller then calls Init(level, exp). Nothing (logged) when
  // the template cannot be had. The pool key is the pack name followed by the asset name.
  engine::GameObject* ActiveActor(const std::string& assetBundleName, const std::string& assetName,
                                  engine::Vector3 startPosition, engine::Quaternion startRotation);
  // Takes a dead or replaced actor back; it is the next handed out for its key.
  void DisableActor(engine::GameObject* actor);
  // Registers the base actors placed with the world scene, searching down the object tree.
  void AddBaseActor(engine::GameObject* actor);
  // Forgets every actor of the scene being left; templates stay.
  void DestoryAll();
  // The per-frame pass: MyUpdate of every active actor, in the order they were made.
  void ActorUpdates();

  // How many frames a sprite animation may skip between sprite changes, set by the last pass
  // from the number of actors updated.
  int SpriteUpdateCount() const { return spriteUpdateCount; }
  // The count for a number of actors updated.
  static int SpriteUpdateCountFor(int updated);
  // Objects waiting in the pool under a key ("base" lists the base actors).
  std::size_t PooledCount(const std::string& key) const;
  // Room in the pool of a key for n actors waiting at once, so that a battle in which that
  // many lie dead together grows no buffer.
  void ReservePool(const std::string& key, std::size_t n) { actors[key].reserve(n); }
  // Whether a template is held for the key.
  bool HasTemplate(const std::string& key) const { return actorInstances.count(key) != 0; }

  // Every actor made since the scene was entered, live or pooled, plus the base actors, in
  // the order made or registered. Nothing is removed before the scene is left.
  std::vector<GameActor*> activeActors;
  // The actors taking part now: active ones, pooled ones left out.
  int LiveCount() const;
  // Actors made by the pool that the repair-all command repairs: the player's iron actors
  // other than soldiers.
  std::vector<GameActor*> repairAll;

 protected:
  void OnDestroy() override;

 private:
  friend class GameActor;
  // How far ahead of the pass each stage of fetching the actors' memory runs (a speed
  // figure, not a rule).
  static constexpr size_t kFetchFar = 40, kFetchMid = 24, kFetchNear = 10;
  void PrefetchAhead(size_t i) const;
  // An actor's scene object is going away for good: no list may keep it.
  void Forget(GameActor* actor);

  std::map<std::string, const engine::GameObject*> actorInstances;
  std::map<std::string, PoolQueue<engine::GameObject*>> actors;
  std::string keyBuffer;
  int spriteUpdateCount = 10;  // sprite changes skipped under load: a speed figure, not a rule
  bool inPass = false;
  bool passLeftHoles = false;
};
