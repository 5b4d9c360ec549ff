#include "tools/packer/NoticeSoundGenerator.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/packer/WavFile.h"

namespace packer {
namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

// Tones are summed by phase so that a sweeping pitch stays smooth.
std::vector<std::uint8_t> Clip(double seconds, const std::function<double(double t, double& phase)>& sample) {
  int n = static_cast<int>(seconds * kRate);
  std::vector<std::int16_t> pcm(static_cast<size_t>(n));
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double edge = std::fmin(1.0, std::fmin(i, n - 1 - i) / 96.0);  // no click at either end
    double s = std::fmax(-1.0, std::fmin(1.0, sample(t, phase) * edge));
    pcm[static_cast<size_t>(i)] = static_cast<std::int16_t>(s * 30000);
  }
  return EncodeWav(pcm, 1, kRate);
}

// A rich tone (fundamental and two overtones) at a frequency, advancing phase.
double Tone(double& phase, double frequency) {
  phase += kTwoPi * frequency / kRate;
  return 0.6 * std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
}

double Envelope(double t, double attack, double length) {
  if (t < 0 || t > length) return 0;
  return std::fmin(1.0, t / attack) * std::exp(-3.0 * t / length);
}

}  // namespace

void NoticeSoundGenerator::Generate(const nlohmann::json&, PackContext& pack) {
  using Kind = engine::pack::EntryKind;
  // Two horn calls, the second a fifth higher.
  pack.Add("Sfx_WaveStart", Kind::Sound, Clip(1.6, [](double t, double& phase) {
             bool second = t >= 0.7;
             double start = second ? 0.7 : 0.0;
             double f = (second ? 147.0 : 110.0) * (1 + 0.03 * std::fmin(1.0, (t - start) / 0.15));
             return 0.8 * Tone(phase, f) * Envelope(t - start, 0.08, second ? 0.9 : 0.65);
           }));
  // Three bells: D, F sharp, A.
  pack.Add("Sfx_WaveEnd", Kind::Sound, Clip(1.4, [](double t, double&) {
             const double notes[] = {587.3, 740.0, 880.0};
             double s = 0;
             for (int k = 0; k < 3; ++k) {
               double u = t - 0.22 * k;
               if (u >= 0) s += 0.35 * std::sin(kTwoPi * notes[k] * u) * std::exp(-4.0 * u) + 0.1 * std::sin(kTwoPi * 2.76 * notes[k] * u) * std::exp(-7.0 * u);
             }
             return s;
           }));
  // Two short beeps.
  pack.Add("Sfx_Alert", Kind::Sound, Clip(0.7, [](double t, double& phase) {
             double on = (t < 0.18 || (t >= 0.3 && t < 0.48)) ? 1.0 : 0.0;
             return 0.55 * on * Tone(phase, 880);
           }));
  // A siren: up and down twice.
  pack.Add("Sfx_AlertLoud", Kind::Sound, Clip(1.5, [](double t, double& phase) {
             double sweep = 0.5 - 0.5 * std::cos(kTwoPi * t / 0.75);
             return 0.9 * Tone(phase, 520 + 420 * sweep);
           }));
}

}  // namespace packer
