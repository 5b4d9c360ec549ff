#pragma once
// A particle effect described by a few numbers: how many particles, how they start, move,
// change colour and size. The renderer draws them from these values and the effect's age,
// so the same effect always looks the same. The game only switches it on and off.
#include <cstdint>

#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Math.h"

namespace engine {

class ParticleSystem : public ComponentT<ParticleSystem>, public LiveList<ParticleSystem> {
 public:
  enum class Shape : std::int32_t { Point = 0, Sphere = 1, Cone = 2, Ring = 3 };

  ParticleSystem() { wantsUpdate = true; }

  Shape shape = Shape::Sphere;
  float duration = 0.5f;        // seconds of emission per cycle
  bool loop = false;
  int burstCount = 10;          // particles made at the start of each cycle
  float emissionRate = 0;       // further particles per second while emitting
  float startLifetime = 0.5f;   // seconds a particle lives
  float startSpeed = 1;         // world units per second, along the shape's direction
  float startSize = 0.1f;       // world units
  float endSize = 0.1f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float gravity = 0;            // world units per second squared, downward when positive
  float radius = 0.1f;          // of the emitting shape
  float coneAngle = 25;         // degrees, for Cone
  int seed = 1;                 // particles are placed from this seed
  bool additive = true;         // glows add light instead of covering

  // Seconds since the effect was switched on; the renderer draws from it.
  float time() const { return age; }
  bool IsAlive() const { return loop || age < duration + startLifetime; }

 protected:
  void OnEnable() override { age = 0; }
  void Update() override;

 private:
  float age = 0;
};

}  // namespace engine
