#pragma once
// What an actor's animations and effects call back on it. The actors live in a higher folder
// and derive from this, so the sprite animation and the effects never know the kinds of actor.
#include "base/ActorMatrial.h"
#include "engine/Component.h"

class AnimationOwner : public engine::Component {
 public:
  // The level whose animations it plays.
  virtual int AnimationLevel() const = 0;
  // What it is made of, for the effect a hit on it shows.
  virtual ActorMatrial EffectMaterial() const = 0;
  // Animation events, raised at their frames.
  virtual void OnAttack() = 0;
  virtual void OnRotation(float degree) = 0;
  virtual void OnEffectEnable(int i) = 0;
  virtual void OnEffectTargetEnable(int i) = 0;
  virtual void OnEffectFire(int i) = 0;
  virtual void OnAnimEnd(float remainder) = 0;
};
