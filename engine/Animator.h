#pragma once
// The key-frame animator of a model (buildings, machines): the game plays its states by name
// ("Idle", "Attack", "Death"); the backend poses the model from the state and the time in it.
#include <string>

#include "engine/Component.h"

namespace engine {

class Animator : public ComponentT<Animator> {
 public:
  // Starts the named state from its beginning (also when it is the one playing).
  void Play(const std::string& stateName);
  const std::string& CurrentState() const { return currentState; }
  // Game time at which the current state started.
  double StateStartTime() const { return stateStart; }
  // How many times a state was started (lets tests and tools see a restart).
  int PlayCount() const { return playCount; }

 private:
  std::string currentState;
  double stateStart = 0;
  int playCount = 0;
};

}  // namespace engine
