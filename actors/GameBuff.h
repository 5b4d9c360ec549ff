#pragma once
// A lasting effect that one actor puts on another (the officer's aura). Of the buffs of one
// kind on an actor only the one of highest level is in effect; the actor decides which
// (GameActor::EnterBuff / ExitBuff) and calls Enter and Exit accordingly.
#include "base/BuffType.h"
#include "engine/Component.h"

class GameActor;

class GameBuff : public engine::ComponentT<GameBuff> {
 public:
  // The buff now takes effect on the actor.
  virtual void Enter(GameActor* actor) { (void)actor; }
  // The buff stops taking effect on the actor.
  virtual void Exit(GameActor* actor) { (void)actor; }

  // Template data.
  ::BuffType BuffType = ::BuffType::Officer;
  int BuffLevel = 0;
};
