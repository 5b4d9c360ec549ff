#pragma once
// Bounds the noise of many identical shots: at most five sounds of one slot play at once.
// A sound asks for a place in its slot when its effect is switched on, and gives it back at
// the first frame after its clip has ended.
#include <array>
#include <vector>

#include "base/GameContext.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class SoundManager : public engine::ComponentT<SoundManager> {
 public:
  // Sound slots and how many of one slot may play at once: a mixing limit, not a rule.
  static constexpr int kSlotCount = 17;
  static constexpr size_t kMaxPerSlot = 5;

  // The manager of the world, set when its component is created.
  static SoundManager* I() { return instance; }

  // Plays audio in slot index when there is room; otherwise it stays off.
  void PlayFX(int index, engine::AudioSource* audio);
  // Once per frame: switches off and frees every source that has finished.
  void MyUpdate();

  // Sources playing now in a slot (0 for a slot number outside 0–16).
  size_t PlayingCount(int index) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Playing {
    engine::Handle<engine::AudioSource> audio;
    double startedAt = 0;  // game time, to end sounds while all audio is paused
  };
  static inline ContextPointer<SoundManager> instance;
  std::array<std::vector<Playing>, kSlotCount> sounds;
};
