/*
 * Both clicks set the engine's global pause flag first; Refresh then reads it back and shows one
 * object of the pair, skipping null ones.
 */
#include "ui/SoundSwitch.h"

#include "engine/AudioSource.h"

void SoundSwitch::Set(engine::GameObject* on, engine::GameObject* off) {
  sounds[0] = on;
  sounds[1] = off;
}

void SoundSwitch::Refresh() const {
  bool paused = engine::AudioSource::Paused();
  if (sounds[0]) sounds[0]->SetActive(!paused);
  if (sounds[1]) sounds[1]->SetActive(paused);
}

void SoundSwitch::TurnOff() const {
  engine::AudioSource::SetPaused(true);
  Refresh();
}

void SoundSwitch::TurnOn() const {
  engine::AudioSource::SetPaused(false);
  Refresh();
}
