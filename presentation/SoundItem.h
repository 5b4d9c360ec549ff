#pragma once
// Makes an effect heard: each time the effect is switched on, its audio source asks the
// sound manager for a place in slot SoundIndex.
#include "engine/Component.h"

namespace engine {
class AudioSource;
}

class SoundItem : public engine::ComponentT<SoundItem> {
 public:
  int SoundIndex = 0;

  engine::AudioSource* Audio() const { return audio; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::AudioSource* audio = nullptr;
};
