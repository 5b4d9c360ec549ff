#pragma once
// Plays a sound clip (by pack and name). A source plays its clip when it is switched on
// (playOnAwake) and reports when it has stopped. The audio backend does the playing; without
// one, a source still keeps time so the game sees the same starts and stops.
#include <string>

#include "engine/Component.h"
#include "engine/LiveList.h"

namespace engine {

class AudioSource : public ComponentT<AudioSource>, public LiveList<AudioSource> {
 public:
  AudioSource() { wantsUpdate = true; }

  std::string clipPack = "sounds";
  std::string clip;
  float clipLength = 0;  // seconds; 0 until known (the backend fills it in when it loads the clip)
  bool loop = false;
  bool playOnAwake = true;
  float volume = 1;

  void Play();
  void Stop();
  bool isPlaying() const { return playing; }
  float time() const { return elapsed; }

  // Global pause of all audio (the "Sound" preference, the pause menu).
  static void SetPaused(bool paused);
  static bool Paused();
  // The player's volumes (0–1): looping sources are the music, the rest sound effects. A
  // source plays at its own volume times its group's (the audio backend applies them).
  static void SetGroupVolumes(float music, float effects);
  static float MusicVolume();
  static float EffectsVolume();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool playing = false;
  float elapsed = 0;
};

}  // namespace engine
