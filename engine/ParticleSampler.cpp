/*
 * Works out each living particle directly from the effect's settings and an age, without stepping
 * a simulation. Sample finds the cycles that can still have living particles, gives each particle
 * its birth time, and seeds a Dice from seed, cycle and index; Start then draws its position and
 * direction. The order of draws is part of the look: an added or moved Next call changes the
 * numbers after it.
 */
#include "engine/ParticleSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ParticleSystem.h"
#include "engine/QualitySettings.h"

namespace engine {
namespace {

// A few independent numbers in [0, 1) for one particle of one cycle.
struct Dice {
  std::uint32_t state;
  Dice(std::uint32_t seed, std::uint32_t cycle, std::uint32_t index)
      : state(seed * 0x9E3779B9u ^ (cycle + 0x7F4A7C15u) * 0x85EBCA6Bu ^ (index + 1) * 0xC2B2AE35u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    std::uint32_t h = state * 0x2545F491u;
    // The top 24 bits over 2^24 fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
  }
};

// Even z with an even angle covers the sphere evenly, without crowding at the poles.
Vector3 OnSphere(Dice& d) {
  float z = d.Next() * 2 - 1;
  float a = d.Next() * 6.2831853f;
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Start(const ParticleSystem& s, Dice& d, Vector3& pos, Vector3& dir) {
  switch (s.shape) {
    case ParticleSystem::Shape::Point:
      pos = {};
      dir = OnSphere(d);
      break;
    case ParticleSystem::Shape::Sphere: {
      dir = OnSphere(d);
      // The cube root spreads points evenly through the volume; a plain draw would crowd the
      // centre.
      pos = dir * (s.radius * std::cbrt(d.Next()));
      break;
    }
    case ParticleSystem::Shape::Cone: {
      float a = d.Next() * 6.2831853f, r = std::sqrt(d.Next());
      pos = {std::cos(a) * r * s.radius, std::sin(a) * r * s.radius, 0};
      // The tilt grows with r, so the centre goes straight along +z and only the rim reaches
      // coneAngle. The clamp keeps tan away from its blow-up at 90 degrees.
      float spread = std::tan(std::clamp(s.coneAngle, 0.0f, 89.0f) * kDeg2Rad) * r;
      dir = Vector3{std::cos(a) * spread, std::sin(a) * spread, 1}.Normalized();
      break;
    }
    case ParticleSystem::Shape::Ring: {
      float a = d.Next() * 6.2831853f;
      dir = {std::cos(a), 0, std::sin(a)};
      pos = dir * s.radius;
      break;
    }
  }
}

}  // namespace

void ParticleSampler::Sample(const ParticleSystem& system, std::vector<Particle>& out) {
  Sample(system, system.time(), out);
}

void ParticleSampler::Sample(const ParticleSystem& s, float age, std::vector<Particle>& out) {
  const float life = s.startLifetime;
  const float cycle = s.duration > 1e-3f ? s.duration : 1e-3f;
  if (life <= 0 || age < 0) return;
  const int burst = std::max(0, s.burstCount);
  const int emitted = s.emissionRate > 0 ? static_cast<int>(std::floor(s.emissionRate * cycle)) : 0;
  int firstCycle = 0, lastCycle = 0;
  if (s.loop) {
    // Earlier cycles can be skipped. With duration 0.5, lifetime 0.5 and age 1.3, cycles 1 to 2
    // are visited.
    firstCycle = std::max(0, static_cast<int>(std::floor((age - life) / cycle)));
    lastCycle = static_cast<int>(std::floor(age / cycle));
  }
  int made = 0;
  // Low effects draw every third particle (the first always, so no effect vanishes).
  const int stride = QualitySettings::lowEffects() ? 3 : 1;
  for (int c = firstCycle; c <= lastCycle; ++c) {
    float cycleStart = static_cast<float>(c) * cycle;
    for (int i = 0; i < burst + emitted; i += stride) {
      // Burst particles start with the cycle, the rest 1/rate apart. With no emission i stays
      // below burst, so the division is not reached.
      float birth = cycleStart + (i < burst ? 0.0f : static_cast<float>(i - burst) / s.emissionRate);
      float t = age - birth;
      if (t < 0 || t >= life) continue;
      // Counts this call's particles, not the size of out, which may already hold others.
      if (made++ >= kMaxParticles) return;
      Dice d(s.seed, static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(i));
      Vector3 pos, dir;
      Start(s, d, pos, dir);
      float speed = s.startSpeed * (0.75f + 0.5f * d.Next());
      float k = t / life;
      Particle p;
      p.position = pos + dir * (speed * t) + Vector3{0, -0.5f * s.gravity * t * t, 0};
      p.size = s.startSize + (s.endSize - s.startSize) * k;
      p.color = Lerp(s.startColor, s.endColor, k);
      out.push_back(p);
    }
  }
}

}  // namespace engine
