#pragma once
// The warrior's animations: bound to the actor without fetching a set at creation; the set
// is taken from the sprite store when the animation is first played.
#include "presentation/SAnimation.h"

class SAnimationWarrior : public engine::ComponentT<SAnimationWarrior, SAnimation> {
 public:
  void Init(AnimationOwner* owner, engine::SpriteRenderer* sr) override;
};
