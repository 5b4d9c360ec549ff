#pragma once
// An actor's table of effects for one action: the sprite animation's effect events pick an
// entry by index, and the entry says which effect to show, where, and which variant to use
// on a target of a given material.
#include <string>
#include <vector>

#include "base/ActorMatrial.h"
#include "engine/Component.h"
#include "presentation/PresentationComponents.h"

class AnimationOwner;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class EffectEvent : public engine::ComponentT<EffectEvent> {
 public:
  struct EffectInfo {
    struct MaterialInfo {
      ActorMatrial Material = ActorMatrial::skin;
      std::string EffectKey;
    };
    std::string EffectKey;
    std::vector<MaterialInfo> MaterialEffests;  // per-material replacements on a target
    engine::Transform* Attach = nullptr;        // a point on the owner, such as a muzzle
    bool IsAttach = false;
    bool IsFollow = false;
  };

  std::string EffectName;  // the action (and animation) this table belongs to

  // Entry i, or none when there is no such entry.
  const EffectInfo* GetEffectInfo(int i) const;
  // Shows effect i at the owner (no target) or on the target; the instance or none.
  engine::GameObject* EffectEnable(int i, AnimationOwner* owner, AnimationOwner* target);
  // Shows effect i and, when it is a projectile, launches it at the target.
  void EffectFire(int i, AnimationOwner* owner, AnimationOwner* target);

  const std::vector<EffectInfo>& EffectInfos() const { return effectInfos; }
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  friend void ::RegisterPresentationComponents(engine::ComponentRegistry& registry);

  std::vector<EffectInfo> effectInfos;
};
