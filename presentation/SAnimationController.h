#pragma once
// The per-actor sprite animation controller: picks the heading from a direction vector,
// picks the animation by level and name, and chains a finished animation to its successor.
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "presentation/PresentationComponents.h"

class AnimationOwner;
class SAnimation;
namespace engine {
class SpriteRenderer;
}

class SAnimationController : public engine::ComponentT<SAnimationController> {
 public:
  SAnimationController() = default;
  // A copy belongs to no actor until it is initialised; only the template data is copied.
  SAnimationController(const SAnimationController& other) : ComponentT(other), degreeStep(other.degreeStep) {}

  float DegreeStep() const { return degreeStep; }
  AnimationOwner* Owner() const { return owner; }

  // Binds the actor, builds the heading table, gathers the animations of this object by
  // level and plays "Idle" at the actor's level.
  void Init(AnimationOwner* owner, engine::SpriteRenderer* sr);
  // Chooses the heading nearest to dir and tells the owner its angle.
  void Rotation(engine::Vector3 dir);
  // Plays the first animation of that level with that exact name; none matching plays nothing.
  void Play(int level, const std::string& name);
  // Once per frame, from the owner's own update.
  void MyUpdate();

  // Asks the cache for the animation playing (a hint for the per-frame pass).
  void PrefetchPlaying() const;
  int RotIndex() const { return rotIndex; }
  SAnimation* PlayAnim() const { return playAnim; }
  const std::vector<float>& RotationInfos() const { return rotationInfos; }
  const std::map<int, std::vector<SAnimation*>>& Anims() const { return anims; }

 protected:
  friend void ::RegisterPresentationComponents(engine::ComponentRegistry& registry);

  float degreeStep = 1;  // 45 for the eight-direction sets

 private:
  // The per-frame update reads these three: kept at the front, in one cache line.
  SAnimation* playAnim = nullptr;
  int rotIndex = 0;
  AnimationOwner* owner = nullptr;
  std::vector<float> rotationInfos;
  std::map<int, std::vector<SAnimation*>> anims;
};
