/*
 * Turns an index from an animation event into an effect placed by EffectManager. Both methods read
 * the entry, choose a reference transform and ask for an instance; EffectFire then also launches
 * it. An index without an entry does nothing.
 */
#include "presentation/EffectEvent.h"

#include "presentation/AnimationOwner.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "presentation/GameEffect.h"

using FollowingType = EffectManager::FollowingType;

const EffectEvent::EffectInfo* EffectEvent::GetEffectInfo(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= effectInfos.size()) return nullptr;
  return &effectInfos[static_cast<size_t>(i)];
}

engine::GameObject* EffectEvent::EffectEnable(int i, AnimationOwner* owner, AnimationOwner* target) {
  const EffectInfo* e = GetEffectInfo(i);
  if (!e) return nullptr;
  if (!target) {
    engine::Transform* reference = e->Attach ? e->Attach : (owner ? &owner->transform() : nullptr);
    return EffectManager::Instance()->ActiveEffect(e->EffectKey, owner, reference,
                                                   e->IsFollow ? FollowingType::Follow : FollowingType::StartTransform);
  }
  const std::string* key = &e->EffectKey;
  // The first entry for the target's material wins; without a match the general EffectKey stays.
  for (const auto& m : e->MaterialEffests) {
    if (m.Material == target->EffectMaterial()) {
      key = &m.EffectKey;
      break;
    }
  }
  // With a target, Attach counts only if IsAttach is set too; otherwise the effect appears at the
  // target.
  engine::Transform* reference = e->IsAttach && e->Attach ? e->Attach : &target->transform();
  return EffectManager::Instance()->ActiveEffect(*key, owner, reference, FollowingType::StartTransform);
}

void EffectEvent::EffectFire(int i, AnimationOwner* owner, AnimationOwner* target) {
  const EffectInfo* e = GetEffectInfo(i);
  if (!e) return;
  // A shot leaves from the attach point; without one, from the firer itself.
  engine::Transform* reference = e->Attach ? e->Attach : (owner ? &owner->transform() : nullptr);
  // StartPosition takes over the reference's position but not its rotation, which is added only
  // for IsAttach.
  engine::GameObject* instance = EffectManager::Instance()->ActiveEffect(
      e->EffectKey, owner, reference, e->IsAttach ? FollowingType::StartTransform : FollowingType::StartPosition);
  if (!instance) return;
  if (auto* effect = instance->GetComponent<GameEffect>()) effect->FireAt(target);
}

void EffectEvent::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  // Attach is a raw pointer, so a copied object's entries must be remapped or they would keep
  // pointing at the source's transforms.
  for (EffectInfo& e : effectInfos) map.Remap(e.Attach);
}
