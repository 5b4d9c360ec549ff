#include "engine/Animator.h"

#include "engine/Runtime.h"

namespace engine {

void Animator::Play(const std::string& stateName) {
  currentState = stateName;
  stateStart = Runtime::Get().time();
  ++playCount;
}

}  // namespace engine
