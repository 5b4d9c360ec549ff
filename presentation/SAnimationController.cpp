/*
 * Turns a direction into a heading index and runs one SAnimation at a time for that heading. Init
 * builds the heading table and the animation lists that Rotation and Play search. Rotation only
 * stores the index and informs the owner; the picture follows when a frame is next drawn.
 */
#include "presentation/SAnimationController.h"

#include <algorithm>
#include <cmath>

#include "presentation/AnimationOwner.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Prefetch.h"
#include "engine/Runtime.h"
#include "presentation/SAnimation.h"

namespace {
// Angles computed from float vectors: a heading this close to halfway counts as halfway.
constexpr double kTieDegrees = 1e-3;
}

void SAnimationController::Init(AnimationOwner* owner_, engine::SpriteRenderer* sr) {
  owner = owner_;
  float step = degreeStep;
  // Written as a negation so that NaN is refused too.
  if (!(step > 0)) {
    // A zero or negative step would never reach 360.
    engine::Debug::LogError("SAnimationController: degreeStep " + std::to_string(degreeStep) + " is not above 0; using 45");
    step = degreeStep = 45;
  }
  rotationInfos.clear();
  // Includes 360 itself: a step of 45 gives nine entries, the last meaning the same heading as the
  // first.
  for (float sum = 0; sum <= 360; sum += step) rotationInfos.push_back(sum);

  anims.clear();
  playAnim = nullptr;
  std::vector<SAnimation*> found;
  for (const auto& c : gameObject()->Components())
    if (auto* a = dynamic_cast<SAnimation*>(c.get())) found.push_back(a);
  for (SAnimation* a : found) anims[a->Level()].push_back(a);
  // Each animation needs its owner and renderer before the Play below can show a frame or fire
  // events.
  for (SAnimation* a : found) a->Init(owner, sr);
  Play(owner ? owner->AnimationLevel() : 1, "Idle");
}

void SAnimationController::Rotation(engine::Vector3 dir) {
  // Unsigned angle to +z, then measured clockwise (towards +x) over the full circle.
  double cross = std::sqrt(double(dir.x) * dir.x + double(dir.y) * dir.y);
  double angle = std::atan2(cross, double(dir.z)) * 180.0 / 3.14159265358979323846;
  if (dir.x < 0) {
    angle = (180 - angle) + 180;
    // A tiny negative x can round to exactly 360.
    if (angle >= 360) angle -= 360;
  }
  rotIndex = 0;
  auto above = std::upper_bound(rotationInfos.begin(), rotationInfos.end(), angle,
                                [](double a, float entry) { return a < entry; });
  if (above != rotationInfos.end() && above != rotationInfos.begin()) {
    int i = static_cast<int>(above - rotationInfos.begin());
    double below = std::fabs(rotationInfos[i - 1] - angle);
    double over = std::fabs(rotationInfos[i] - angle);
    // At 100 degrees the neighbours are 90 and 135, so index 2 wins. A tie such as 22.5 takes the
    // higher entry.
    rotIndex = below < over - kTieDegrees ? i - 1 : i;
  }
  if (!rotationInfos.empty() && rotIndex == static_cast<int>(rotationInfos.size()) - 1) rotIndex = 0;
  if (owner && !rotationInfos.empty()) owner->OnRotation(rotationInfos[static_cast<size_t>(rotIndex)]);
}

void SAnimationController::Play(int level, const std::string& name) {
  playAnim = nullptr;
  auto it = anims.find(level);
  if (it == anims.end()) return;
  for (SAnimation* a : it->second) {
    if (a->AnimName() == name) {
      // Set before the call, so that a frame 0 event which starts another animation has the last
      // word.
      playAnim = a;
      a->Play(rotIndex);
      return;
    }
  }
}

void SAnimationController::MyUpdate() {
  SAnimation* anim = playAnim;
  if (!anim) return;
  float result = anim->MyUpdate(engine::Time::deltaTime(), rotIndex);
  // Chain only if the animation that ended is still the one playing (an event may have
  // started another meanwhile).
  if (result > 0 && playAnim == anim) Play(anim->Level(), anim->NextAnimName());
}

void SAnimationController::PrefetchPlaying() const {
  if (playAnim) engine::PrefetchLines(playAnim, sizeof(SAnimation));
}
