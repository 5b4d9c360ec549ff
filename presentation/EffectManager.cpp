#include "presentation/EffectManager.h"

#include <algorithm>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/GameEffect.h"
#include "rules/PlayerInfo.h"

namespace {
constexpr const char* kEffectPack = "effects";
}

engine::GameObject* EffectManager::ActiveEffect(const std::string& key, AnimationOwner* owner, engine::Transform* reference,
                                                FollowingType followType) {
  GameEffect* effect = GetEffect(key, owner);
  if (!effect) {
    engine::Debug::LogError("EffectManager.ActiveEffect Effect null Name = " + key);
    return nullptr;
  }
  if (reference) SetEffectTransform(*effect, *reference, followType);
  effect->gameObject()->SetActive(true);
  return effect->gameObject();
}

engine::GameObject* EffectManager::ActiveEffect(const std::string& key, AnimationOwner* owner, engine::Vector3 startPosition) {
  GameEffect* effect = GetEffect(key, owner);
  if (!effect) {
    engine::Debug::LogError("EffectManager.ActiveEffect Effect null Name = " + key);
    return nullptr;
  }
  effect->transform().SetPosition(startPosition);
  effect->gameObject()->SetActive(true);
  return effect->gameObject();
}

void EffectManager::SetEffectTransform(GameEffect& effect, engine::Transform& reference, FollowingType followType) {
  engine::Transform& tf = effect.transform();
  if (followType == FollowingType::Child) {
    effect.gameObject()->SetParent(reference.gameObject());
    return;
  }
  if (followType == FollowingType::Follow) effect.Follow(&reference);
  tf.SetPosition(tf.position() + reference.position());
  if (followType == FollowingType::StartTransform) tf.SetRotation(tf.rotation() * reference.rotation());
}

GameEffect* EffectManager::GetEffect(const std::string& key, AnimationOwner* owner) {
  GameEffect* effect = nullptr;
  auto pool = effects.find(key);
  if (pool != effects.end()) {
    // Oldest first; an instance destroyed with its scene is passed over.
    while (!pool->second.empty() && !effect) {
      effect = pool->second.front().get();
      pool->second.pop_front();
    }
  }
  if (!effect) {
    if (!effectInstances.count(key)) AddEffect(key, kEffectPack, key);
    effect = MakeInstance(key);
  }
  if (!effect) return nullptr;
  effect->isPooled = false;
  effect->Init(key, owner);
  return effect;
}

GameEffect* EffectManager::MakeInstance(const std::string& key) {
  auto it = effectInstances.find(key);
  if (it == effectInstances.end() || !it->second) return nullptr;
  // The copy is made under a holder outside the scene and moved into it switched off, so that
  // nothing on it (a sound above all) runs before it is taken and placed.
  static std::unique_ptr<engine::GameObject> nursery = engine::GameObject::CreateTemplate("EffectNursery");
  engine::GameObject* copy = engine::Runtime::Get().Instantiate(*it->second, nursery.get());
  copy->SetActive(false);
  copy->SetParent(nullptr);
  GameEffect* effect = copy->GetComponent<GameEffect>();
  if (!effect) {
    engine::Debug::LogError("EffectManager: effect template \"" + key + "\" carries no GameEffect");
    engine::Runtime::Get().DestroyImmediate(copy);
    return nullptr;
  }
  effect->generation = generation;
  effect->activeSlot = activeEffects.size();
  activeEffects.push_back(effect);
  return effect;
}

void EffectManager::DisableEffect(const std::string& key, engine::GameObject* instance) {
  if (!instance || PlayerInfo::Instance()->IsLodinag) return;
  GameEffect* effect = instance->GetComponent<GameEffect>();
  if (effect && effect->isPooled) return;  // already idle: pooling it twice would hand it out twice
  if (effect && effect->generation != generation) {
    // Made before the effects were cleared: no longer walked each frame, so not reusable.
    engine::Destroy(instance);
    return;
  }
  instance->SetParent(nullptr);
  instance->SetActive(false);
  if (effect) {
    effect->isPooled = true;
    effects[key].push_back(effect);
  }
}

bool EffectManager::Prewarm(const std::string& key, size_t idle) {
  if (!effectInstances.count(key)) return false;
  PoolQueue<engine::Handle<GameEffect>>& pool = effects[key];
  pool.reserve(idle * 2);
  while (pool.size() < idle) {
    GameEffect* effect = MakeInstance(key);
    if (!effect) return false;
    // Made once as a taken instance would be, so that its first real use finds it ready.
    effect->Init(key, nullptr);
    effect->PrepareLooks();
    effect->isPooled = true;
    pool.push_back(effect);
  }
  return true;
}

std::vector<std::string> EffectManager::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, source] : effectInstances) keys.push_back(key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

size_t EffectManager::LiveCount(const std::string& key) const {
  size_t live = 0;
  for (const auto& handle : activeEffects)
    if (GameEffect* effect = handle.get(); effect && !effect->isPooled && effect->Key() == key) ++live;
  return live;
}

void EffectManager::UpdateEffects() {
  // By index: effects made during the walk (impacts of arriving shots) are updated too.
  for (size_t i = 0; i < activeEffects.size(); ++i) {
    GameEffect* effect = activeEffects[i].get();
    if (!effect || !effect->gameObject()->activeSelf()) continue;
    effect->StepLooks(engine::Time::deltaTime());  // first: MyUpdate may end the effect
    effect->MyUpdate();
  }
  CloseHoles();
}

void EffectManager::CloseHoles() {
  if (holes == 0) return;
  size_t keep = 0;
  for (size_t i = 0; i < activeEffects.size(); ++i) {
    GameEffect* effect = activeEffects[i].get();
    if (!effect) continue;
    effect->activeSlot = keep;
    activeEffects[keep++] = effect;
  }
  activeEffects.resize(keep);
  holes = 0;
}

void EffectManager::Forget(GameEffect* effect) {
  // The slot is the instance's own; a hole is left and closed up once per frame, so that a
  // scene full of effects going away costs one step each.
  size_t slot = effect->activeSlot;
  if (slot >= activeEffects.size() || activeEffects[slot].get() != effect) return;
  activeEffects[slot] = nullptr;
  ++holes;
}

void EffectManager::ClearEffects() {
  for (auto& [key, pool] : effects)
    for (auto& h : pool)
      if (GameEffect* e = h.get()) engine::Destroy(e->gameObject());
  effects.clear();
  activeEffects.clear();
  holes = 0;
  ++generation;
}

void EffectManager::AddEffect(const std::string& key, const std::string& assetBundleName, const std::string& assetName) {
  engine::AssetPacks::LoadPackNow(assetBundleName);
  const engine::GameObject* asset = engine::AssetPacks::LoadAsset(assetBundleName, assetName);
  if (asset) effectInstances[key] = asset;
  else engine::Debug::LogError("------------- AddEffect  key = " + key);
  effects[key].clear();
}

engine::Routine EffectManager::AddEffects(std::vector<std::string> particleKeys) {
  for (const std::string& key : particleKeys) {
    if (effectInstances.count(key)) continue;
    size_t split = key.find('_');
    if (split == std::string::npos) {
      engine::Debug::LogError("EffectManager.AddEffects key without \"_\" = " + key);
      continue;
    }
    AddEffect(key, "effects/" + key.substr(0, split), key.substr(split + 1));
  }
  co_await engine::WaitFrame();
}

size_t EffectManager::PoolSize(const std::string& key) const {
  auto it = effects.find(key);
  return it == effects.end() ? 0 : it->second.size();
}
