/*
 * Synthesises a stereo loop of fixed length from simple voices and turns it into WAV bytes. Each
 * instrument method describes one note as a function of time and hands it to Write, which adds the
 * samples to the left and right buffers and wraps round at their end. Everything is summed as
 * floats without a limit, so levels count only relative to each other until Wav scales the loudest
 * sample to the wanted peak. Echo works on the buffers as they stand, so it belongs after the
 * notes and before Wav.
 */
#include "tools/packer/MusicLoop.h"

#include "tools/packer/WavFile.h"

#include <algorithm>
#include <cmath>

namespace packer {
namespace {
constexpr float kTwoPi = 6.2831853f;

// Note 69 is 440 Hz and 12 steps double the pitch, so 57 gives 220 Hz.
float Frequency(int note) { return 440.0f * std::pow(2.0f, static_cast<float>(note - 69) / 12.0f); }

// Attack, then hold, then release; t and the times in seconds.
float Envelope(float t, float attack, float hold, float release) {
  // The rise is a straight line, the fall a squared curve that flattens out towards zero: halfway
  // through the release the level is 0.25.
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  float r = (t - attack - hold) / release;
  return r >= 1 ? 0 : (1 - r) * (1 - r);
}
}  // namespace

MusicLoop::MusicLoop(float beatsPerMinute, int beats) : beatSeconds(60.0f / beatsPerMinute) {
  // Rounded to whole samples: 32 beats at 72 a minute make 588000 samples at 22050 Hz.
  auto n = static_cast<size_t>(std::lround(static_cast<double>(beats) * beatSeconds * kRate));
  left.assign(n, 0);
  right.assign(n, 0);
}

// The result is not wrapped; a beat past the end gives a position past the buffers, which Write
// brings back into range.
int MusicLoop::At(float beat) const { return static_cast<int>(std::lround(beat * beatSeconds * kRate)); }

float MusicLoop::Noise() {
  // The same order of calls gives the same noise, and since the state lives on between calls, each
  // hit sounds a little different. The shift drops the low bits, the least random ones in this
  // kind of generator, and the scaling brings the rest to between -1 and 1.
  noiseState = noiseState * 1664525u + 1013904223u;
  return static_cast<float>(noiseState >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

// Adds to what is there, so notes mix in the buffers. The voice is called once for each sample and
// in order, which the drums need for the state they carry along. The loop must hold at least one
// sample, as the start is taken modulo its length.
template <typename Voice>
void MusicLoop::Write(int start, int length, float amp, float pan, Voice voice) {
  const int n = Length();
  // Equal-power pan.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * 0.25f * 3.14159265f;
  // Pan 0 gives each side about 0.707 of amp, and -1 gives all of it to the left.
  float gl = std::cos(angle) * amp, gr = std::sin(angle) * amp;
  // The second modulo brings a negative start into range too: -1 becomes n - 1.
  int i = ((start % n) + n) % n;
  for (int k = 0; k < length; ++k) {
    float s = voice(static_cast<float>(k) / kRate);
    left[static_cast<size_t>(i)] += s * gl;
    right[static_cast<size_t>(i)] += s * gr;
    if (++i == n) i = 0;
  }
}

void MusicLoop::Pad(float beat, float beats, int note, float amp, float pan) {
  float f = Frequency(note), hold = beats * beatSeconds, attack = 0.5f, release = 1.4f;
  int length = static_cast<int>((hold + release) * kRate);
  Write(At(beat), length, amp, pan, [=](float t) {
    // The attack is taken out of the hold, so the release begins where the note's written length
    // ends. Four beats at 72 a minute hold for 3.33 seconds and are silent after 4.73.
    float e = Envelope(t, attack, std::max(0.0f, hold - attack), release);
    // Three slightly detuned voices with soft upper partials make it breathe.
    float s = 0;
    for (float d : {0.997f, 1.0f, 1.003f}) {
      float ph = kTwoPi * f * d * t;
      s += std::sin(ph) + 0.25f * std::sin(2 * ph) + 0.08f * std::sin(3 * ph);
    }
    // Loudness swings slowly between 0.7 and 1, and dividing by 3 makes up for the three voices.
    return s * e * (0.85f + 0.15f * std::sin(kTwoPi * 0.4f * t)) / 3;
  });
}

void MusicLoop::Pluck(float beat, int note, float amp, float pan) {
  float f = Frequency(note);
  Write(At(beat), static_cast<int>(1.6f * kRate), amp, pan, [=](float t) {
    float ph = kTwoPi * f * t;
    // The ramp over the first 1/400 second avoids a click. After 1.6 seconds the level is down to
    // about 0.006, so little is cut off at the end.
    float e = std::min(1.0f, t * 400) * std::exp(-t * 3.2f);
    return e * (std::sin(ph) + 0.4f * std::sin(2 * ph) * std::exp(-t * 6) + 0.2f * std::sin(3 * ph) * std::exp(-t * 10));
  });
}

void MusicLoop::Bell(float beat, int note, float amp, float pan) {
  float f = Frequency(note);
  Write(At(beat), static_cast<int>(3.0f * kRate), amp, pan, [=](float t) {
    float e = std::min(1.0f, t * 300) * std::exp(-t * 1.6f);
    // The upper partials, at 2.76 and 5.4 times the note, are not whole multiples, which makes the
    // ring metallic. They fade faster than the base tone.
    return e * (std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * f * 2.76f * t) * std::exp(-t * 4) +
                0.12f * std::sin(kTwoPi * f * 5.4f * t) * std::exp(-t * 8));
  });
}

void MusicLoop::Bass(float beat, float beats, int note, float amp) {
  float f = Frequency(note), hold = beats * beatSeconds;
  Write(At(beat), static_cast<int>((hold + 0.12f) * kRate), amp, 0, [=](float t) {
    // The release starts about 0.04 seconds before the written end, which keeps repeated notes
    // apart.
    float e = Envelope(t, 0.008f, std::max(0.0f, hold - 0.05f), 0.12f);
    float ph = kTwoPi * f * t;
    return e * (std::sin(ph) + 0.35f * std::sin(2 * ph) + 0.12f * std::sin(3 * ph));
  });
}

void MusicLoop::Brass(float beat, float beats, int note, float amp, float pan) {
  float f = Frequency(note), hold = beats * beatSeconds;
  Write(At(beat), static_cast<int>((hold + 0.25f) * kRate), amp, pan, [=](float t) {
    float e = Envelope(t, 0.03f, std::max(0.0f, hold - 0.03f), 0.25f);
    // The tone opens up after the attack, like a horn; a little vibrato later on.
    float bright = std::min(1.0f, t * 8);
    float ph = kTwoPi * f * t + 0.02f * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, t * 2);
    float s = 0;
    // Partials weaken as 1/h, as in a sawtooth wave. All but the first fade in with bright over
    // 1/8 second.
    for (int h = 1; h <= 7; ++h) s += std::sin(ph * static_cast<float>(h)) / static_cast<float>(h) * (h == 1 ? 1 : bright);
    return e * s * 0.6f;
  });
}

void MusicLoop::Kick(float beat, float amp) {
  float phase = 0;
  Write(At(beat), static_cast<int>(0.35f * kRate), amp, 0, [phase](float t) mutable {
    float f = 45 + 110 * std::exp(-t * 30);
    // The pitch falls from 155 towards 45 Hz, so the phase is summed step by step; multiplying the
    // current frequency by t would give a different pitch. The lambda is mutable to keep the phase
    // between samples.
    phase += kTwoPi * f / kRate;
    return std::sin(phase) * std::exp(-t * 9);
  });
}

void MusicLoop::Snare(float beat, float amp) {
  float low = 0;
  Write(At(beat), static_cast<int>(0.25f * kRate), amp, 0.1f, [this, low](float t) mutable {
    float n = Noise();
    // A running average follows the low part of the noise. Taking half of it away thins the sound,
    // and the 185 Hz tone adds the body of the drum.
    low += 0.5f * (n - low);
    return (0.8f * (n - low * 0.5f) * std::exp(-t * 18) + 0.6f * std::sin(kTwoPi * 185 * t) * std::exp(-t * 25));
  });
}

void MusicLoop::Hat(float beat, float amp, bool open) {
  float prev = 0;
  float decay = open ? 12.0f : 45.0f;
  Write(At(beat), static_cast<int>((open ? 0.3f : 0.08f) * kRate), amp, 0.35f, [this, prev, decay](float t) mutable {
    float n = Noise();
    float high = n - prev;  // only the hiss
    prev = n;
    return high * std::exp(-t * decay);
  });
}

void MusicLoop::Tom(float beat, int note, float amp) {
  float f0 = Frequency(note), phase = 0;
  Write(At(beat), static_cast<int>(0.4f * kRate), amp, -0.2f, [f0, phase](float t) mutable {
    // Starts at 1.5 times the note's frequency and glides down to it.
    phase += kTwoPi * f0 * (1 + 0.5f * std::exp(-t * 20)) / kRate;
    return std::sin(phase) * std::exp(-t * 7);
  });
}

void MusicLoop::Echo(float delayBeats, float feedback, int repeats) {
  // Every repeat reads these copies, so echoes are not echoed again and their number is exactly
  // repeats.
  const std::vector<float> dryL = left, dryR = right;
  const int n = Length();
  const int delay = At(delayBeats);
  for (int k = 1; k <= repeats; ++k) {
    float g = std::pow(feedback, static_cast<float>(k));
    // Odd repeats cross to the other side.
    const std::vector<float>& fromL = k % 2 ? dryR : dryL;
    const std::vector<float>& fromR = k % 2 ? dryL : dryR;
    int shift = (delay * k) % n;
    for (int i = 0; i < n; ++i) {
      // With a delay of zero or more, shift lies between 0 and n - 1, so adding n once is enough.
      // Echoes of the last beats land at the start of the loop.
      int j = i - shift;
      if (j < 0) j += n;
      left[static_cast<size_t>(i)] += g * fromL[static_cast<size_t>(j)];
      right[static_cast<size_t>(i)] += g * fromR[static_cast<size_t>(j)];
    }
  }
}

std::vector<std::uint8_t> MusicLoop::Wav(float peak) const {
  // The tiny floor keeps a silent loop from dividing by zero; it comes out as zeros.
  float loudest = 1e-6f;
  for (size_t i = 0; i < left.size(); ++i) loudest = std::max({loudest, std::fabs(left[i]), std::fabs(right[i])});
  // One gain for both sides keeps the stereo balance. It also raises a quiet mix up to the peak.
  float gain = peak / loudest;
  std::vector<std::int16_t> samples;
  samples.reserve(left.size() * 2);
  auto sample = [&](float v) {
    float c = std::clamp(v * gain, -1.0f, 1.0f);
    samples.push_back(static_cast<std::int16_t>(std::lround(c * 32767)));
  };
  // Left and right samples alternate, the order that stereo WAV data uses.
  for (size_t i = 0; i < left.size(); ++i) {
    sample(left[i]);
    sample(right[i]);
  }
  return EncodeWav(samples, 2, kRate);
}

}  // namespace packer
