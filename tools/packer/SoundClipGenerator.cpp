/*
 * Synthesises the effect sounds from sines, noise and simple filters and adds them to the pack as
 * sound entries. Clips pairs names with functions, Generate runs each one, Render evaluates it
 * sample by sample, and Wav turns the floats into 16-bit data. Many clips carry state such as a
 * phase, a filter or a noise source from one sample to the next, so samples must be computed once
 * each and in order.
 */
#include "tools/packer/SoundClipGenerator.h"

#include "tools/packer/WavFile.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace packer {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// A repeatable noise source, so that the same packs come out byte for byte.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 1) {}
  float Next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 give 0 up to just under 2, so the result lies from -1 to
    // just below 1.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }

 private:
  std::uint32_t state;
};

// One-pole low-pass, for rumbles and thuds.
struct LowPass {
  // k is the share of the gap closed per sample, so a smaller k sounds duller. With k = 0.15 a
  // steady input of 1 gives 0.15, then 0.2775.
  float k, y = 0;
  float operator()(float x) { return y += k * (x - y); }
};

std::vector<std::uint8_t> Wav(const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (float s : samples) {
    // Mixed layers can add up beyond 1; the clamp keeps the 16-bit conversion in range.
    float c = s < -1 ? -1 : (s > 1 ? 1 : s);
    pcm.push_back(static_cast<std::int16_t>(c * 32000));
  }
  return EncodeWav(pcm, 1, kRate);
}

// fn(t, i) gives sample i at time t seconds; clips fade in and out over a few samples.
std::vector<float> Render(float seconds, const std::function<float(float, int)>& fn) {
  int n = static_cast<int>(seconds * kRate);
  std::vector<float> s(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    // The first and last samples are 0 and the gain reaches 1 after 64 samples, about 3 ms, which
    // avoids clicks at the ends.
    float edge = std::fmin(1.0f, std::fmin(static_cast<float>(i), static_cast<float>(n - 1 - i)) / 64.0f);
    s[static_cast<size_t>(i)] = fn(static_cast<float>(i) / kRate, i) * edge;
  }
  return s;
}

float Decay(float t, float rate) { return std::exp(-t * rate); }

std::vector<float> Shot(float seconds, float crack, float body, std::uint32_t seed) {
  Noise noise(seed);
  LowPass lp{0.15f};
  return Render(seconds, [&](float t, int) {
    float n = noise.Next();
    // One noise value feeds both the bright crack and the dull body. For "Rifle" after 0.1 s the
    // crack is down to about 0.02 and the body to about 0.25.
    return 0.7f * n * Decay(t, crack) + 0.6f * lp(n) * Decay(t, body) + 0.4f * std::sin(kTwoPi * 90 * t) * Decay(t, body * 1.5f);
  });
}

std::vector<float> Boom(float seconds, float from, float to, float tail, std::uint32_t seed) {
  Noise noise(seed);
  LowPass lp{0.05f}, lp2{0.02f};
  float phase = 0;
  return Render(seconds, [&](float t, int) {
    float f = from + (to - from) * (t / seconds);
    // The phase is summed step by step so the falling pitch stays continuous. "Cannon" goes from
    // 110 to 40 Hz and passes 75 Hz halfway.
    phase += kTwoPi * f / kRate;
    float n = noise.Next();
    return 1.4f * lp2(lp(n)) * Decay(t, tail) * 3 + 0.5f * std::sin(phase) * Decay(t, tail * 0.8f);
  });
}

struct Clip {
  const char* name;
  std::function<std::vector<float>()> make;
};

// Building the list makes no sound yet; each make() call starts with fresh state and a fixed seed
// where noise is used.
std::vector<Clip> Clips() {
  return {
      {"Rifle", [] { return Shot(0.25f, 40, 14, 1); }},
      {"MachineGun", [] { return Shot(0.2f, 50, 20, 2); }},
      {"Sniper", [] { return Shot(0.6f, 60, 5, 3); }},
      {"Cannon", [] { return Boom(0.7f, 110, 40, 6, 4); }},
      {"ExplosionSmall", [] { return Boom(0.8f, 80, 30, 5, 5); }},
      {"ExplosionLarge", [] { return Boom(1.4f, 60, 25, 2.8f, 6); }},
      {"Laser", [] {  // a steady hum that loops cleanly: whole periods of 110 Hz in one second
         return Render(1.0f, [](float t, int) {
           return 0.3f * std::sin(kTwoPi * 220 * t + 0.8f * std::sin(kTwoPi * 6 * t)) + 0.15f * std::sin(kTwoPi * 330 * t);
         });
       }},
      {"NuclearLaunch", [] {
         float phase = 0;
         // The phase is captured by value and the lambda is mutable, so the copy held by Render's
         // function advances with each sample. The pitch falls from 1400 to 400 Hz while the
         // volume rises.
         return Render(2.0f, [phase](float t, int) mutable {
           phase += kTwoPi * (1400 - 500 * t) / kRate;
           return 0.25f * std::sin(phase) * (0.3f + 0.35f * t);
         });
       }},
      {"NuclearBlast", [] { return Boom(3.0f, 45, 18, 1.1f, 7); }},
      {"ZombieClaw", [] {
         Noise noise(8);
         LowPass lp{0.3f};
         return Render(0.35f, [noise, lp](float t, int) mutable {
           // Half a sine wave: 0 at both ends and 1 in the middle, squared below for a sharper
           // swell.
           float swell = std::sin(3.14159f * t / 0.35f);
           return 0.8f * (noise.Next() - lp(noise.Next())) * swell * swell;
         });
       }},
      {"ZombieDeath", [] {
         float phase = 0;
         return Render(0.8f, [phase](float t, int) mutable {
           // Counted in cycles rather than radians, so the fraction taken on the next line runs
           // from 0 to 1 and makes a saw wave from -1 to 1.
           phase += (110 - 60 * t) / kRate;
           float saw = 2 * (phase - std::floor(phase)) - 1;
           return 0.45f * saw * Decay(t, 2.5f) * (0.7f + 0.3f * std::sin(kTwoPi * 7 * t));
         });
       }},
      {"HitFlesh", [] { return Boom(0.2f, 140, 60, 22, 9); }},
      {"HitMetal", [] {
         return Render(0.25f, [](float t, int) {
           return (0.3f * std::sin(kTwoPi * 1900 * t) + 0.2f * std::sin(kTwoPi * 2870 * t)) * Decay(t, 18);
         });
       }},
      {"BladeStorm", [] {
         Noise noise(10);
         LowPass lp{0.08f};
         return Render(1.6f, [noise, lp](float t, int) mutable {
           // Swings between 0 and 1 five times a second, which makes 8 sweeps in 1.6 s.
           float whirl = 0.5f + 0.5f * std::sin(kTwoPi * 5 * t);
           return 1.6f * lp(noise.Next()) * whirl * Decay(t, 0.8f);
         });
       }},
      {"Pistol", [] { return Shot(0.2f, 55, 25, 11); }},
      {"Heal", [] {
         return Render(0.6f, [](float t, int) {
           float f = t < 0.2f ? 660 : t < 0.4f ? 880 : 1320;
           // The fmod restarts the decay with each of the three notes: at 0.25 s the second note
           // is 0.05 s old and at about 0.67 of its strength.
           return 0.25f * std::sin(kTwoPi * f * t) * Decay(std::fmod(t, 0.2f), 8);
         });
       }},
      {"Missile", [] {
         Noise noise(12);
         LowPass lp{0.2f};
         return Render(0.6f, [noise, lp](float t, int) mutable { return 0.8f * lp(noise.Next()) * (1 - t / 0.6f); });
       }},
  };
}

}  // namespace

// The parameters are ignored: every clip in the list is added, with names such as "Sfx_Rifle".
void SoundClipGenerator::Generate(const nlohmann::json&, PackContext& pack) {
  for (const Clip& c : Clips()) pack.Add(std::string("Sfx_") + c.name, engine::pack::EntryKind::Sound, Wav(c.make()));
}

}  // namespace packer
