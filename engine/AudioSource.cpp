#include "engine/AudioSource.h"

#include "engine/Runtime.h"

namespace engine {
namespace {
bool globalPause = false;
}

void AudioSource::SetPaused(bool paused) { globalPause = paused; }
bool AudioSource::Paused() { return globalPause; }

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
    if (loop) elapsed -= clipLength;
    else playing = false;
  }
}

}  // namespace engine
