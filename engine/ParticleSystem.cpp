/*
 * Ages the effect by the frame's time step at each update.
 */
#include "engine/ParticleSystem.h"

#include "engine/Runtime.h"

namespace engine {

void ParticleSystem::Update() { age += Time::deltaTime(); }

}  // namespace engine
