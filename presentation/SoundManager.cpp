/*
 * Limits how many sounds play at once in each slot. PlayFX starts a source and records it with its
 * start time; MyUpdate must run regularly to switch off finished sources and free their places, or
 * full slots would refuse new sounds. Awake publishes the instance and OnDestroy withdraws it only
 * if it is still the current one.
 */
#include "presentation/SoundManager.h"

#include <algorithm>

#include "engine/Runtime.h"

void SoundManager::Awake() {
  instance = this;
  for (auto& slot : sounds) slot.reserve(kMaxPerSlot);
}

void SoundManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

size_t SoundManager::PlayingCount(int index) const {
  return index >= 0 && index < kSlotCount ? sounds[static_cast<size_t>(index)].size() : 0;
}

void SoundManager::PlayFX(int index, engine::AudioSource* audio) {
  if (index < 0 || index >= kSlotCount || !audio) return;
  auto& slot = sounds[static_cast<size_t>(index)];
  auto same = std::find_if(slot.begin(), slot.end(), [audio](const Playing& p) { return p.audio.get() == audio; });
  // A source already in the slot may restart even when the slot is full, since it reuses its
  // entry.
  if (same == slot.end() && slot.size() > kMaxPerSlot - 1) return;
  // Switching the source on plays its clip; a source already on is started again.
  if (audio->enabled()) audio->Play();
  else audio->SetEnabled(true);
  double now = engine::Time::time();
  if (same != slot.end()) same->startedAt = now;
  else slot.push_back({audio, now});
}

void SoundManager::MyUpdate() {
  double now = engine::Time::time();
  bool paused = engine::AudioSource::Paused();
  for (auto& slot : sounds) {
    auto finished = [&](const Playing& p) {
      // An empty handle means the source is gone, so its entry is dropped without touching it.
      engine::AudioSource* a = p.audio.get();
      if (!a) return true;
      // While all audio is paused the clip's time stands still, but muted sounds still end.
      bool over = !a->isPlaying() ||
                  (paused && !a->loop && a->clipLength > 0 && now - p.startedAt >= a->clipLength);
      if (over) a->SetEnabled(false);
      return over;
    };
    slot.erase(std::remove_if(slot.begin(), slot.end(), finished), slot.end());
  }
}
