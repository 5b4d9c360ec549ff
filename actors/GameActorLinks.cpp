#include "actors/GameActorLinks.h"

#include "engine/GameObject.h"

// The sprite animation, effects and windows are being built alongside; until their classes
// are in the tree these links do nothing, so actors simply show no animation or effect.
namespace actor_links {

bool AnimatorHasOwner(const SAnimationController& controller) {
  (void)controller;
  return true;
}

void InitAnimator(SAnimationController& controller, GameActor* owner, engine::SpriteRenderer* renderer) {
  (void)controller, (void)owner, (void)renderer;
}

void PlayAnimator(SAnimationController& controller, int level, const std::string& name) {
  (void)controller, (void)level, (void)name;
}

engine::Animator* FindModelAnimator(engine::GameObject& object) {
  (void)object;
  return nullptr;
}

void PlayModelState(engine::Animator& animator, const std::string& state) { (void)animator, (void)state; }

std::vector<EffectEvent*> FindEffectEvents(engine::GameObject& object) {
  (void)object;
  return {};
}

const std::string& EffectNameOf(const EffectEvent& effectEvent) {
  (void)effectEvent;
  static const std::string none;
  return none;
}

void ShowEffect(const std::string& key, engine::Vector3 position) { (void)key, (void)position; }

void ClearHudSelection() {}

}  // namespace actor_links
