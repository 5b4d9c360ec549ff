/*
 * Steps a sprite animation through its frames by elapsed time and calls the owner at the frames
 * that carry events. Init must bind the owner and renderer before Play; MyUpdate then advances
 * from the state Play reset. Handlers may call Play again from inside EventAction, so playSerial
 * tells the running loops that their frame position is out of date.
 */
#include "presentation/SAnimation.h"

#include "presentation/AnimationOwner.h"
#include "engine/Debug.h"
#include "engine/SpriteRenderer.h"
#include "rules/PlayerInfo.h"

void SAnimation::Init(AnimationOwner* owner_, engine::SpriteRenderer* sr_) {
  owner = owner_;
  sr = sr_;
  allSprites = SpriteManager::Instance()->FindSprites(animSetName);
  if (!allSprites) engine::Debug::Log("AnimSetNames  = " + animSetName);
}

const SpriteManager::DirectionList* SAnimation::Frames(int rotIndex) const {
  if (!allSprites || rotIndex < 0 || static_cast<size_t>(rotIndex) >= allSprites->size()) return nullptr;
  return &(*allSprites)[static_cast<size_t>(rotIndex)];
}

void SAnimation::Show(int rotIndex, int frame) {
  const SpriteManager::DirectionList* frames = Frames(rotIndex);
  if (sr && frames && frame >= 0 && static_cast<size_t>(frame) < frames->size()) sr->sprite = (*frames)[static_cast<size_t>(frame)];
}

void SAnimation::Play(int rotIndex) {
  // Changed before any event fires, so that an advance still on the call stack notices this
  // restart.
  ++playSerial;
  reportedMissing = false;
  if (!allSprites && fetchOnPlay) allSprites = SpriteManager::Instance()->FindSprites(animSetName);
  if (!allSprites) engine::Debug::Log("Play  allSprites = NULL ");
  currFrame = 0;
  timer = 0;
  // An animation without pictures for this heading does nothing.
  if (!Frames(rotIndex)) return;
  Show(rotIndex, 0);
  EventAction(0, 0);
}

float SAnimation::MyUpdate(float deltaTime, int rotIndex) {
  if (!allSprites && !reportedMissing) {
    // Once per play, not every frame: a broken template must not flood the log.
    reportedMissing = true;
    engine::Debug::Log("MyUpdate  allSprites = NULL ");
  }
  // The timer counts frames, not seconds: at speed 10, a delta of 0.25 adds 2.5, giving two steps
  // and leaving 0.5.
  timer += speed * deltaTime;
  if (timer < 1) return -1;

  const SpriteManager::DirectionList* frames = Frames(rotIndex);
  const int length = frames ? static_cast<int>(frames->size()) : 0;
  const unsigned serial = playSerial;
  int f = currFrame;
  while (timer >= 1) {
    timer -= 1;
    ++f;
    if (f >= length) {
      if (!isLoop) return 1;
      f = 0;
    }
    if (length == 0) {  // nothing to show or time: wait for the next Play
      timer = 0;
      return -1;
    }
    // Seconds already spent in the last frame, for OnAnimEnd: 0.5 frames left at speed 10 gives
    // 0.05.
    float remainder = f == length - 1 ? timer / speed : 0;
    EventAction(f, remainder);
    if (serial != playSerial) return -1;  // an event restarted the animation; the restart stands
  }
  if (f == currFrame) return -1;
  currFrame = f;

  // Under load only some frame changes are drawn; the reload comes from the actor count.
  --spriteUpdateCount;
  // A reload of 5 draws four changes and skips the fifth. A reload of 1 settles into drawing one
  // change in three, as the count runs 2, 1, 0, -1 and returns to 2.
  if (spriteUpdateCount >= 1) {
    Show(rotIndex, f);
  } else {
    int reload = PlayerInfo::Instance()->SpriteUpdateCount;
    if (reload != 1) spriteUpdateCount = reload;
    else if (spriteUpdateCount < 0) spriteUpdateCount = 2;
  }
  return -1;
}

void SAnimation::EventAction(int frame, float remainder) {
  if (!owner) return;
  const unsigned serial = playSerial;
  for (const SAnimEventInfo& e : animEvents) {
    if (e.Frame != frame) continue;
    switch (e.Event) {
      case SAnimEvent::EffectEnable: owner->OnEffectEnable(e.Index); break;
      case SAnimEvent::EffectTargetEnable: owner->OnEffectTargetEnable(e.Index); break;
      case SAnimEvent::EffectFire: owner->OnEffectFire(e.Index); break;
      case SAnimEvent::Attack: owner->OnAttack(); break;
      case SAnimEvent::AnimEnd: owner->OnAnimEnd(remainder); break;
    }
    if (serial != playSerial) return;
  }
}
