#pragma once
// Where the actor model reaches into other parts of the game: the sprite animation
// controller, the engine's model animator, the effect pool and the HUD's selection. Kept in
// one place so that the actor code reads plainly and each link is easy to find.
#include <string>
#include <vector>

#include "engine/Math.h"

class EffectEvent;
class GameActor;
class SAnimationController;
namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace actor_links {

// Sprite animation.
bool AnimatorHasOwner(const SAnimationController& controller);
void InitAnimator(SAnimationController& controller, GameActor* owner, engine::SpriteRenderer* renderer);
void PlayAnimator(SAnimationController& controller, int level, const std::string& name);

// The engine's key-frame (model) animator on the object, if any, and playing a state by name.
engine::Animator* FindModelAnimator(engine::GameObject& object);
void PlayModelState(engine::Animator& animator, const std::string& state);

// Effect events on the object and its active children, in tree order, and their names.
std::vector<EffectEvent*> FindEffectEvents(engine::GameObject& object);
const std::string& EffectNameOf(const EffectEvent& effectEvent);
// Shows the effect of that key at a world position.
void ShowEffect(const std::string& key, engine::Vector3 position);

// Clears the HUD's selection (a selected actor died).
void ClearHudSelection();

}  // namespace actor_links
