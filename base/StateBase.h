#pragma once
// Base of the game controller's states. The controller calls Init once right after making a
// state, Start when it becomes current through a switch, Update each frame while current, and
// End just before switching away.
#include <cstdint>

#include "engine/Component.h"

class GameController;

class StateBase : public engine::Component {
 public:
  virtual void Init(GameController* controller) { gc = controller; }
  virtual void Start() {}
  virtual void Update() {}
  virtual void End(std::uint8_t newState) { (void)newState; }

 protected:
  GameController* gc = nullptr;
};
