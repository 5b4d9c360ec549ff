/*
 * Overrides Init so the sprite set lookup waits for Play.
 */
#include "presentation/SAnimationWarrior.h"

void SAnimationWarrior::Init(AnimationOwner* owner_, engine::SpriteRenderer* sr_) {
  owner = owner_;
  sr = sr_;
  fetchOnPlay = true;
}
