#include "actors/ActorManager.h"

#include <algorithm>

#include "actors/GameActor.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Prefetch.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

const std::string kBaseKey = "base";

bool Repairable(const GameActor& a) {
  return a.ActorType() == ActorType::Player && a.Material() == ActorMatrial::iron && a.SelectedName() != "Soldier";
}

}  // namespace

engine::GameObject* ActorManager::ActiveActor(const std::string& assetBundleName, const std::string& assetName,
                                              engine::Vector3 startPosition, engine::Quaternion startRotation) {
  // The key is built in a kept buffer: a warm pool hands out actors without allocating.
  std::string& poolKey = keyBuffer;
  poolKey.assign(assetBundleName).append(assetName);
  engine::GameObject* object = nullptr;
  GameActor* actor = nullptr;

  auto pool = actors.find(poolKey);
  if (pool != actors.end() && !pool->second.empty()) {
    object = pool->second.front();
    pool->second.pop_front();
    actor = object->GetComponent<GameActor>();
    actor->isPooled = false;
  } else {
    auto stored = actorInstances.find(poolKey);
    if (stored == actorInstances.end()) {
      if (const engine::GameObject* loaded = engine::AssetPacks::LoadAsset(assetBundleName, assetName)) {
        stored = actorInstances.emplace(poolKey, loaded).first;
        actors[poolKey];
      }
    }
    if (stored != actorInstances.end()) {
      if (!stored->second->GetComponent<GameActor>()) {
        engine::Debug::LogError("ActorManager.ActiveActor template has no GameActor Name = " + poolKey);
      } else {
        object = engine::Runtime::Get().Instantiate(*stored->second);
        actor = object->GetComponent<GameActor>();
        actor->key = stored->first;  // the buffer may be reused by actors made while this one wakes
        actor->activeSlot = activeActors.size();
        activeActors.push_back(actor);
        if (Repairable(*actor)) repairAll.push_back(actor);
      }
    }
  }

  if (!object || !actor) {
    engine::Debug::LogError("ActorManager.ActiveActor actor null Name = " + poolKey);
    return nullptr;
  }
  object->transform().SetPosition(startPosition);
  object->transform().SetRotation(startRotation);
  actor->IsReserveActor = true;
  object->SetActive(true);
  return object;
}

void ActorManager::DisableActor(engine::GameObject* object) {
  if (!object) return;
  GameActor* actor = object->GetComponent<GameActor>();
  if (!actor) return;
  // A pooled actor must not go on blocking tiles or drawing zombies.
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->RemoveActor(actor);
  object->SetActive(false);
  // Taken back twice without being handed out in between: it waits in the pool once.
  if (actor->isPooled) return;
  actor->isPooled = true;
  actors[actor->key].push_back(object);
}

void ActorManager::AddBaseActor(engine::GameObject* object) {
  if (!object) return;
  if (GameActor* actor = object->GetComponent<GameActor>()) {
    if (!PlayerInfo::Instance()->LoadGame.empty() && !actor->IsBase()) {
      // A saved game brings its own actors in place of the scene's.
      engine::Destroy(object);
      return;
    }
    actors[kBaseKey].push_back(object);
    actor->Init(1, 0);
    actor->activeSlot = activeActors.size();
    activeActors.push_back(actor);
    // Not in repairAll: the base's buildings are mended by their own Repair.
    return;
  }
  // Registering may not change the tree, but a copy keeps the walk safe if it does.
  std::vector<engine::Transform*> children = object->transform().Children();
  for (engine::Transform* child : children) AddBaseActor(child->gameObject());
}

void ActorManager::DestoryAll() {
  for (auto& [poolKey, pool] : actors)
    for (engine::GameObject* object : pool)
      if (GameActor* actor = object->GetComponent<GameActor>()) actor->isPooled = false;
  activeActors.clear();
  actors.clear();
  repairAll.clear();
}

int ActorManager::SpriteUpdateCountFor(int updated) {
  if (updated < 1000) return 10;
  if (updated < 1500) return 8;
  if (updated < 2000) return 6;
  if (updated < 3000) return 4;
  if (updated < 4000) return 2;
  return 1;
}

void ActorManager::PrefetchAhead(size_t i) const {
  // A large crowd lies far apart in memory: the actors a few steps ahead are fetched in three
  // stages, each following pointers the stage before brought in, so that an actor's turn
  // finds its lines in the cache instead of waiting on memory for each one.
  const size_t n = activeActors.size();
  if (i + kFetchFar < n)
    if (const GameActor* a = activeActors[i + kFetchFar]) engine::PrefetchLines(a, GameActor::kFrameBytes);
  if (i + kFetchMid < n)
    if (const GameActor* a = activeActors[i + kFetchMid]) a->PrefetchParts();
  if (i + kFetchNear < n)
    if (const GameActor* a = activeActors[i + kFetchNear]) a->PrefetchAnimation();
}

void ActorManager::ActorUpdates() {
  int updated = 0;
  inPass = true;
  // The length is read anew each step: actors handed out during the pass are updated in it.
  for (size_t i = 0; i < activeActors.size(); ++i) {
    PrefetchAhead(i);
    GameActor* actor = activeActors[i];
    if (!actor || !actor->gameObject()->activeInHierarchy()) continue;
    actor->MyUpdate();
    ++updated;
  }
  inPass = false;
  if (passLeftHoles) {
    size_t keep = 0;
    for (GameActor* actor : activeActors) {
      if (!actor) continue;
      actor->activeSlot = keep;
      activeActors[keep++] = actor;
    }
    activeActors.resize(keep);
    passLeftHoles = false;
  }
  spriteUpdateCount = SpriteUpdateCountFor(updated);
  PlayerInfo::Instance()->SpriteUpdateCount = spriteUpdateCount;
}

std::size_t ActorManager::PooledCount(const std::string& poolKey) const {
  auto it = actors.find(poolKey);
  return it == actors.end() ? 0 : it->second.size();
}

void ActorManager::Forget(GameActor* actor) {
  // The actor's own slot, unless an earlier removal outside a pass has moved it down.
  size_t slot = actor->activeSlot;
  if (slot >= activeActors.size() || activeActors[slot] != actor)
    slot = static_cast<size_t>(std::find(activeActors.begin(), activeActors.end(), actor) - activeActors.begin());
  if (slot < activeActors.size()) {
    if (inPass) {
      // Entries are never taken out during a pass; the hole is closed after it.
      activeActors[slot] = nullptr;
      passLeftHoles = true;
    } else {
      activeActors.erase(activeActors.begin() + static_cast<std::ptrdiff_t>(slot));
    }
  }
  repairAll.erase(std::remove(repairAll.begin(), repairAll.end(), actor), repairAll.end());
  // Only a pooled actor waits in a pool list, and only in its own key's (base actors in "base").
  engine::GameObject* object = actor->gameObject();
  for (const std::string* poolKey : {static_cast<const std::string*>(&actor->key), &kBaseKey}) {
    auto pool = actors.find(*poolKey);
    if (pool != actors.end()) pool->second.erase(object);
  }
}

void ActorManager::OnDestroy() {
  activeActors.clear();
  repairAll.clear();
  actors.clear();
  actorInstances.clear();
}

int ActorManager::LiveCount() const {
  int live = 0;
  for (GameActor* a : activeActors)
    if (a && a->gameObject()->activeInHierarchy()) ++live;
  return live;
}
