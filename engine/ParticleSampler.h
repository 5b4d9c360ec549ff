#pragma once
// Where the particles of an effect are at its current age, worked out from the effect's
// numbers alone (no state), so a replay or a screenshot always shows the same particles.
// Positions are in the effect object's local space: Cone emits along +z, Ring lies in the
// local x-z plane, Sphere and Point spread every way.
#include <vector>

#include "engine/Math.h"

namespace engine {

class ParticleSystem;

struct Particle {
  Vector3 position;
  float size = 0;
  Color color;
};

class ParticleSampler {
 public:
  // At most this many particles of one effect are drawn.
  static constexpr int kMaxParticles = 2000;
  // Appends the living particles of the effect at its age.
  static void Sample(const ParticleSystem& system, std::vector<Particle>& out);
  static void Sample(const ParticleSystem& system, float age, std::vector<Particle>& out);
};

}  // namespace engine
