#pragma once
// One named sprite animation of an actor (one component per level and name): advances its
// frames by time, shows the frame of the current heading and fires its timed events into
// the actor. Frame changes may be left undrawn under load; events never are.
#include <string>
#include <vector>

#include "base/SAnimEvent.h"
#include "engine/Component.h"
#include "presentation/PresentationComponents.h"
#include "presentation/SpriteManager.h"

class AnimationOwner;
namespace engine {
class SpriteRenderer;
}

class SAnimation : public engine::ComponentT<SAnimation> {
 public:
  struct SAnimEventInfo {
    int Frame = 0;  // the animation frame at which it fires
    int Index = 0;  // effect slot passed to the effect callbacks
    SAnimEvent Event = SAnimEvent::EffectEnable;
  };

  SAnimation() = default;

  // Binds the actor and its renderer and fetches the animation set.
  virtual void Init(AnimationOwner* owner, engine::SpriteRenderer* sr);
  // Restarts at frame 0 of heading rotIndex and fires the events of frame 0.
  void Play(int rotIndex);
  // Advances by deltaTime; 1 when a non-looping animation has run past its end, else -1.
  float MyUpdate(float deltaTime, int rotIndex);

  const std::string& AnimName() const { return animName; }
  const std::string& NextAnimName() const { return nextAnimName; }
  int Level() const { return level; }

  // Read-only views for tools and tests.
  const std::string& AnimSetName() const { return animSetName; }
  bool IsLoop() const { return isLoop; }
  float Speed() const { return speed; }
  int CurrFrame() const { return currFrame; }
  float Timer() const { return timer; }
  int SpriteUpdateCount() const { return spriteUpdateCount; }
  const SpriteManager::AnimSetPtr& AllSprites() const { return allSprites; }
  const std::vector<SAnimEventInfo>& AnimEvents() const { return animEvents; }
  AnimationOwner* Owner() const { return owner; }

 protected:
  friend void ::RegisterPresentationComponents(engine::ComponentRegistry& registry);

  // Fires every event of the frame, in list order.
  void EventAction(int frame, float remainder);
  // Frames of heading rotIndex; empty when the set or the heading is missing.
  const SpriteManager::DirectionList* Frames(int rotIndex) const;
  void Show(int rotIndex, int frame);

  // What every frame's advance reads comes first, so that a crowd's animations each take as
  // few cache lines as can be.
  // ---- state -----------------------------------------------------------------------
  float timer = 0;
  int currFrame = 0;
  int spriteUpdateCount = 5;
  // Takes the set from the manager when played without one (the warrior's animations).
  bool fetchOnPlay = false;
  SpriteManager::AnimSetPtr allSprites;
  AnimationOwner* owner = nullptr;
  engine::SpriteRenderer* sr = nullptr;

  // ---- template data ---------------------------------------------------------------
  bool isLoop = false;
  int level = 1;
  float speed = 10;  // frames per second
  std::vector<SAnimEventInfo> animEvents;

 private:
  // Counts restarts, so that an event whose handler restarts this animation ends the
  // advance that fired it.
  unsigned playSerial = 0;
  bool reportedMissing = false;

 protected:
  std::string animName;
  std::string nextAnimName;
  std::string animSetName;
};
