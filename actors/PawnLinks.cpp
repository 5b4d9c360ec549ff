#include "actors/PawnLinks.h"

#include "core/GameController.h"

// The sprite animation and effects are being built alongside; until their classes are in the
// tree these links do nothing, so pawns simply show no animation or effect.
namespace pawn_links {

void AdvanceAnimator(SAnimationController& controller) { (void)controller; }

void FaceAnimator(SAnimationController& controller, engine::Vector3 direction) { (void)controller, (void)direction; }

void EnableEffect(EffectEvent& effects, int i, GameActor* owner, GameActor* target) {
  (void)effects, (void)i, (void)owner, (void)target;
}

void FireEffect(EffectEvent& effects, int i, GameActor* owner, GameActor* target) {
  (void)effects, (void)i, (void)owner, (void)target;
}

void StartBattle() {
  if (GameController::GameCtr) GameController::GameCtr->Battle();
}

}  // namespace pawn_links
