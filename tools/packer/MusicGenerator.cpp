/*
 * Holds two pieces of music as tables of chords and notes and plays them into a MusicLoop, which
 * returns the finished WAV bytes for the pack. Each piece sets its tempo and length, writes the
 * accompaniment bar by bar, lays the tune over it, and ends with Echo and Wav. Pitches are MIDI
 * note numbers, and positions are beats from the start of the loop, four to a bar. Echo repeats
 * what has been written so far, so a part added after it would stay dry.
 */
#include "tools/packer/MusicGenerator.h"

#include <array>
#include <vector>

#include "tools/packer/MusicLoop.h"

namespace packer {
namespace {

// The arp tables index tones directly, so their entries must stay within 0 to 3.
struct Chord {
  int bass;
  std::array<int, 4> tones;
};

struct Note {
  float beat;
  int note;
  // Only the battle tune uses the length. The calm tune leaves it out, because a bell rings for a
  // fixed time.
  float beats = 1;
};

// Peaceful: eight bars in D major over soft pads, a plucked arpeggio and a bell tune.
std::vector<std::uint8_t> Calm() {
  // 32 beats are 8 bars and last about 26.7 seconds. The bar loop and the tune are written for
  // this length.
  MusicLoop loop(72, 32);
  const std::array<Chord, 8> chords{{{38, {62, 66, 69, 73}},    // Dmaj7
                                     {35, {62, 66, 69, 71}},    // Bm7
                                     {43, {62, 66, 67, 71}},    // Gmaj7
                                     {45, {61, 64, 66, 69}},    // A6
                                     {38, {62, 66, 69, 73}},    // Dmaj7
                                     {35, {62, 66, 69, 71}},    // Bm7
                                     {40, {62, 64, 67, 71}},    // Em7
                                     {45, {61, 64, 69, 73}}}};  // A
  // One index for each half beat: over Dmaj7 it picks 62, 66, 69, 73, 69, 66, 69, 73, played an
  // octave higher.
  constexpr std::array<int, 8> arp{0, 1, 2, 3, 2, 1, 2, 3};
  for (int bar = 0; bar < 8; ++bar) {
    const Chord& c = chords[static_cast<size_t>(bar)];
    float b0 = static_cast<float>(bar * 4);
    // Even tones sit to the left and odd ones to the right, which spreads the chord out.
    for (size_t t = 0; t < c.tones.size(); ++t)
      loop.Pad(b0, 4, c.tones[t], 0.07f, t % 2 ? 0.5f : -0.5f);
    loop.Bass(b0, 2.5f, c.bass, 0.22f);
    // A softer note an octave up on the fourth beat leads into the next bar.
    loop.Bass(b0 + 3, 0.9f, c.bass + 12, 0.12f);
    for (int e = 0; e < 8; ++e)
      loop.Pluck(b0 + static_cast<float>(e) * 0.5f, c.tones[static_cast<size_t>(arp[static_cast<size_t>(e)])] + 12,
                 e % 2 ? 0.035f : 0.05f, e % 2 ? 0.45f : -0.35f);
  }
  const std::vector<Note> tune{{0, 78},  {1.5f, 81}, {2, 78},  {3, 76},  {4, 74},  {5.5f, 71}, {6, 74},
                               {8, 71},  {9, 74},    {10, 76}, {11.5f, 74}, {12, 73}, {13, 76}, {14, 69},
                               {16, 78}, {17.5f, 81}, {18, 83}, {19, 81}, {20, 78}, {21.5f, 76}, {22, 74},
                               {24, 76}, {25, 79},   {26, 78}, {27, 76}, {28, 76}, {29, 73}, {30, 69}};
  // The last bell, at beat 30, rings for 3 seconds although only 1.7 are left, so its tail sounds
  // over the start.
  for (const Note& n : tune) loop.Bell(n.beat, n.note, 0.13f, 0.15f);
  // Three repeats, 0.75 beats apart, at 0.35, about 0.12 and about 0.04 of the dry level.
  loop.Echo(0.75f, 0.35f, 3);
  return loop.Wav(0.7f);
}

// Battle: sixteen bars in D minor, drums and a driving bass throughout, a horn tune in
// the second half and a tom fill that throws the end back to the start.
std::vector<std::uint8_t> Battle() {
  MusicLoop loop(140, 64);
  const std::array<Chord, 4> chords{{{38, {62, 65, 69, 74}},    // Dm
                                     {34, {58, 62, 65, 70}},    // Bb
                                     {36, {60, 64, 67, 72}},    // C
                                     {33, {57, 61, 64, 69}}}};  // A
  // Semitones above the chord's bass note, one for each half beat: over Dm it plays 38, 38, 50,
  // 38, 38, 45, 50, 45.
  constexpr std::array<int, 8> bassLine{0, 0, 12, 0, 0, 7, 12, 7};
  constexpr std::array<int, 8> arp{0, 1, 2, 1, 3, 2, 1, 2};
  for (int bar = 0; bar < 16; ++bar) {
    // Each chord lasts two bars, so the four of them fill eight bars and come round twice. Bar 5
    // gives 5 / 2 = 2, the C chord.
    const Chord& c = chords[static_cast<size_t>((bar / 2) % 4)];
    float b0 = static_cast<float>(bar * 4);
    bool last = bar == 15;
    for (size_t t = 0; t < 3; ++t) loop.Pad(b0, 4, c.tones[t], 0.035f, t == 1 ? 0.6f : -0.6f);
    for (int e = 0; e < 8; ++e) loop.Bass(b0 + static_cast<float>(e) * 0.5f, 0.42f, c.bass + bassLine[static_cast<size_t>(e)], 0.2f);
    // Stabs: root and fifth, on the one and the "and" of two.
    for (float s : {0.0f, 1.5f}) {
      loop.Brass(b0 + s, 0.4f, c.bass + 12, 0.06f, -0.3f);
      loop.Brass(b0 + s, 0.4f, c.bass + 19, 0.05f, 0.3f);
    }
    // The arpeggio stops after bar 7, as the horn tune enters at beat 32.
    if (bar < 8)
      for (int e = 0; e < 8; ++e)
        loop.Pluck(b0 + static_cast<float>(e) * 0.5f, c.tones[static_cast<size_t>(arp[static_cast<size_t>(e)])] + 12, 0.035f,
                   e % 2 ? 0.5f : -0.5f);
    // Drums.
    loop.Kick(b0, 0.55f);
    loop.Kick(b0 + 2, 0.55f);
    if (bar % 2 == 1) loop.Kick(b0 + 2.5f, 0.4f);
    // The last bar drops these two snares to make room for the fill.
    if (!last) {
      loop.Snare(b0 + 1, 0.28f);
      loop.Snare(b0 + 3, 0.28f);
    }
    for (int e = 0; e < 8; ++e) {
      bool open = bar % 4 == 3 && e == 7;
      loop.Hat(b0 + static_cast<float>(e) * 0.5f, e % 2 ? 0.12f : 0.07f, open);
    }
    // Six falling toms, half a beat apart from beat 61 to 63.5, with two snares at 63.5 and 63.75
    // just before the loop starts again at 64.
    if (last) {
      constexpr std::array<int, 6> fill{57, 55, 52, 50, 47, 45};
      for (size_t i = 0; i < fill.size(); ++i) loop.Tom(b0 + 1 + static_cast<float>(i) * 0.5f, fill[i], 0.3f);
      loop.Snare(b0 + 3.5f, 0.3f);
      loop.Snare(b0 + 3.75f, 0.22f);
    }
  }
  const std::vector<Note> tune{
      {32, 74, 1},    {33, 77, 0.5f}, {33.5f, 76, 0.5f}, {34, 74, 1},    {35, 69, 1},    {36, 70, 1.5f}, {37.5f, 72, 0.5f},
      {38, 74, 2},    {40, 77, 1},    {41, 79, 0.5f},    {41.5f, 77, 0.5f}, {42, 76, 1},  {43, 72, 1},    {44, 74, 1.5f},
      {45.5f, 76, 0.5f}, {46, 72, 2}, {48, 81, 1},       {49, 79, 0.5f}, {49.5f, 77, 0.5f}, {50, 76, 1},  {51, 74, 1},
      {52, 70, 1},    {53, 74, 1},    {54, 77, 2},       {56, 76, 1},    {57, 77, 0.5f}, {57.5f, 79, 0.5f}, {58, 76, 1},
      {59, 73, 1},    {60, 74, 2},    {62, 69, 1},       {63, 73, 1}};
  // The horn is doubled an octave lower, at less than half the level and slightly to the other
  // side. Holding 0.9 of the length lets each note begin to fade before the next one starts.
  for (const Note& n : tune) {
    loop.Brass(n.beat, n.beats * 0.9f, n.note, 0.11f, 0.1f);
    loop.Brass(n.beat, n.beats * 0.9f, n.note - 12, 0.05f, -0.1f);
  }
  loop.Echo(0.5f, 0.18f, 2);
  return loop.Wav(0.72f);
}

}  // namespace

// The parameters are not read, so the entry names and the music are fixed.
void MusicGenerator::Generate(const nlohmann::json&, PackContext& pack) {
  pack.Add("Calm", engine::pack::EntryKind::Sound, Calm());
  pack.Add("Battle", engine::pack::EntryKind::Sound, Battle());
}

}  // namespace packer
