/*
 * Keeps the play state and clock of each sound source, along with one pause flag and two group
 * volumes that all sources share.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {
namespace {
bool globalPause = false;
float musicVolume = 1;
float effectsVolume = 1;
}

void AudioSource::SetPaused(bool paused) { globalPause = paused; }
bool AudioSource::Paused() { return globalPause; }

void AudioSource::SetGroupVolumes(float music, float effects) {
  musicVolume = std::clamp(music, 0.0f, 1.0f);
  effectsVolume = std::clamp(effects, 0.0f, 1.0f);
}
float AudioSource::MusicVolume() { return musicVolume; }
float AudioSource::EffectsVolume() { return effectsVolume; }

void AudioSource::Play() {
  playing = true;
  elapsed = 0;
}

void AudioSource::Stop() { playing = false; }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { playing = false; }

void AudioSource::Update() {
  if (!playing || globalPause) return;
  elapsed += Time::deltaTime();
  if (clipLength > 0 && elapsed >= clipLength) {
    // Subtracting keeps the overshoot: a 2 s loop that reaches 2.03 s goes on from 0.03 s. A clip
    // length of 0 never gets here, so that source plays until stopped.
    if (loop) elapsed -= clipLength;
    else playing = false;
  }
}

}  // namespace engine
