#pragma once
// A stereo music loop being written: instruments add their notes around a ring of samples
// the length of the loop, so anything that rings past the end comes back at the start.
#include <cstdint>
#include <vector>

namespace packer {

class MusicLoop {
 public:
  static constexpr int kRate = 22050;

  MusicLoop(float beatsPerMinute, int beats);

  int Length() const { return static_cast<int>(left.size()); }
  // Sample index of a beat (fractions allowed).
  int At(float beat) const;
  float BeatSeconds() const { return beatSeconds; }

  // Instruments; pitch as MIDI note numbers, pan -1 (left) to 1 (right), lengths in beats.
  void Pad(float beat, float beats, int note, float amp, float pan);
  void Pluck(float beat, int note, float amp, float pan);
  void Bell(float beat, int note, float amp, float pan);
  void Bass(float beat, float beats, int note, float amp);
  void Brass(float beat, float beats, int note, float amp, float pan);
  void Kick(float beat, float amp);
  void Snare(float beat, float amp);
  void Hat(float beat, float amp, bool open);
  void Tom(float beat, int note, float amp);

  // Echoes of everything written so far, bouncing between the sides, `delayBeats` apart.
  void Echo(float delayBeats, float feedback, int repeats);
  // 16-bit stereo WAV, scaled so the loudest sample sits at `peak` (headroom for effects).
  std::vector<std::uint8_t> Wav(float peak) const;

 private:
  template <typename Voice>
  void Write(int start, int length, float amp, float pan, Voice voice);
  float Noise();

  float beatSeconds;
  std::vector<float> left, right;
  std::uint32_t noiseState = 22222;
};

}  // namespace packer
