#pragma once
// Plays the scene's audio sources through SDL_mixer. A source that starts playing gets a
// channel with its clip (WAV bytes from its pack, loaded once), a looping source loops, a
// source that stops, is switched off or goes away is silenced, and the global pause pauses
// every channel. With no sound device the dummy driver takes over, so the game keeps running
// and keeps its timing. Every channel leaves headroom, and when the same clip plays several
// times at once all its copies are turned down together, so a volley of equal shots does
// not clip.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioSource;

class SdlAudio {
 public:
  static constexpr int kChannels = 96;
  static constexpr float kHeadroom = 0.4f;

  // Opens the sound device, or the dummy driver when there is none; false if neither works
  // (sources then only keep time).
  bool Open();
  void Close();
  ~SdlAudio() { Close(); }
  bool IsOpen() const { return open; }
  // Which SDL audio driver plays ("pulseaudio", "alsa", "dummy", ...).
  const std::string& Driver() const { return driver; }

  // Once per frame with the sources of active, enabled objects.
  void Update(const std::vector<AudioSource*>& sources);

  // Channel volume (0..1) for a source of this volume when `same` channels (this one
  // included) play the same clip.
  static float Gain(float volume, int same);
  // Sets a playing channel's volume from its source's and its group's, for `same` copies.
  void SetChannelVolume(int ch, int same);
  // Seconds of sound in a loaded clip.
  static float Seconds(const Mix_Chunk& chunk);

  int PlayingChannels() const;

 private:
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
  };
  struct Voice {
    std::weak_ptr<void> life;  // the source's object
    int channel = -1;
    std::uint64_t serial = 0;  // which start owns the channel
    Mix_Chunk* chunk = nullptr;
    bool playing = false;
    float lastTime = 0;
    bool seen = false;
  };

  const Clip* LoadClip(const std::string& pack, const std::string& name);
  void Start(AudioSource& source, Voice& voice);
  void Silence(Voice& voice);
  int SameClipPlaying(const Mix_Chunk* chunk) const;

  bool open = false;
  bool paused = false;
  std::string driver;
  std::unordered_map<std::string, Clip> clips;
  std::unordered_map<const AudioSource*, Voice> voices;
  std::vector<std::uint64_t> channelOwner;
  std::vector<float> channelVolume;  // the volume its source asked for
  std::vector<bool> channelMusic;    // its source loops: the music's volume applies
  float appliedMusic = 1, appliedEffects = 1;
  std::uint64_t nextSerial = 1;
};

}  // namespace engine
