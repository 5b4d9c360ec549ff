#pragma once
// Where pawns reach into the presentation: advancing and turning the sprite animation, and
// showing or firing the effects of an effect event. Kept in one place so the pawn code reads
// plainly and each link is easy to find.
#include "engine/Math.h"

class EffectEvent;
class GameActor;
class SAnimationController;

namespace pawn_links {

// Advances the playing animation by this frame; its events call the owner back.
void AdvanceAnimator(SAnimationController& controller);
// Turns the sprite toward a heading (the controller picks the nearest direction).
void FaceAnimator(SAnimationController& controller, engine::Vector3 direction);
// Effect i of the event at the owner (no target) or on a target.
void EnableEffect(EffectEvent& effects, int i, GameActor* owner, GameActor* target);
// Effect i of the event fired at a target (a projectile lands there).
void FireEffect(EffectEvent& effects, int i, GameActor* owner, GameActor* target);
// Battle music for a few more seconds.
void StartBattle();

}  // namespace pawn_links
