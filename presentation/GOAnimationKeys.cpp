// The steps of a key-frame animation and the properties their keys move.
#include <cmath>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "presentation/GOAnimation.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

float Clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }

Vector3 LerpClamped(Vector3 a, Vector3 b, float t) { return Vector3::Lerp(a, b, Clamp01(t)); }

// Quadratic Bézier through p1 and p3 pulled toward p2; not clamped, so eased overshoot shows.
Vector3 Bezier(Vector3 p1, Vector3 p2, Vector3 p3, float m) {
  float n = 1 - m;
  return p1 * (n * n) + p2 * (2 * n * m) + p3 * (m * m);
}


// The table's eleven points lie 0.1 apart and values between them are blended linearly: with
// smoothEnds, w = 0.25 gives scaled 2.5 and k = 2, so 0.54 + 0.192 * 0.5 = 0.636. w must not be
// negative.
float FromTable(const std::array<float, 11>& table, float w) {
  float scaled = 10 * w;
  int k = static_cast<int>(scaled);
  // At w = 1 there is no entry 11 to blend toward, so the last point is returned as it is.
  if (k >= 10) return table[10];
  return table[static_cast<size_t>(k)] + (table[static_cast<size_t>(k) + 1] - table[static_cast<size_t>(k)]) * (scaled - static_cast<float>(k));
}

}  // namespace

// ------------------------------------------------------------------ keys

const std::array<float, 11> GOAnimation::AnimationKey::smoothStarts{0,     0.002f, 0.004f, 0.009f, 0.02f, 0.049f,
                                                                    0.114f, 0.268f, 0.46f,  0.7f,   1};
const std::array<float, 11> GOAnimation::AnimationKey::smoothEnds{0,     0.3f,   0.54f,  0.732f, 0.886f, 0.951f,
                                                                  0.98f, 0.991f, 0.996f, 0.998f, 1};

// At 0.25 s into a step of 0.5 s, w is 0.5: Linear yields 0.5, SmoothStart 0.049 and SmoothEnd
// 0.951.
bool GOAnimation::AnimationKey::Ease(MovingType type, float time, float duration, float& weight) {
  // A step without length is at its end at once (and never divides by zero).
  float w = duration > 0 ? Clamp01(time / duration) : 1;
  switch (type) {
    case MovingType::Linear: weight = w; return true;
    case MovingType::SmoothStart: weight = FromTable(smoothStarts, w); return true;
    case MovingType::SmoothEnd: weight = FromTable(smoothEnds, w); return true;
  }
  // Here weight is left untouched, so callers must check the result before using it.
  return false;
}

engine::GameObject* GOAnimation::AnimationKey::Target() const { return frame ? frame->go.get() : nullptr; }

bool GOAnimation::AnimationKey::Weight(float time, float& weight) const {
  return frame && Ease(movingType, time, frame->duration, weight);
}

// The start point is read when the step begins, not when it is queued, so the move continues from
// wherever earlier steps left the object.
void GOAnimation::AnimationPosition::Start() {
  if (auto* go = Target()) from = go->transform().position();
}
void GOAnimation::AnimationPosition::Update(float time) {
  float e = 0;
  auto* go = Target();
  if (!go || !Weight(time, e)) return;
  go->transform().SetPosition(isCurve ? Bezier(from, bezierP, to, e) : LerpClamped(from, to, e));
}
// Sets the exact target, whatever time the last Update saw.
void GOAnimation::AnimationPosition::Finish() {
  if (auto* go = Target()) go->transform().SetPosition(to);
}

void GOAnimation::AnimationQuaternion::Start() {
  if (auto* go = Target()) from = go->transform().rotation();
}
void GOAnimation::AnimationQuaternion::Update(float time) {
  float e = 0;
  auto* go = Target();
  if (!go || !Weight(time, e)) return;
  go->transform().SetRotation(Quaternion::Slerp(from, to, e));
}
void GOAnimation::AnimationQuaternion::Finish() {
  if (auto* go = Target()) go->transform().SetRotation(to);
}

// Makes the relative angles absolute: a turn of 90 started at 30 changes to into 120. A second run
// would add the current angles again, and Finish without any run would apply the bare turn.
void GOAnimation::AnimationRotation::Start() {
  auto* go = Target();
  if (!go) return;
  from = go->transform().eulerAngles();
  to = to + from;
}
void GOAnimation::AnimationRotation::Update(float time) {
  float e = 0;
  auto* go = Target();
  if (!go || !Weight(time, e)) return;
  // Each angle is blended as a plain number, so a turn of 270 degrees sweeps all 270 instead of
  // taking the short way round.
  go->transform().SetEulerAngles(LerpClamped(from, to, e));
}
void GOAnimation::AnimationRotation::Finish() {
  if (auto* go = Target()) go->transform().SetEulerAngles(to);
}

void GOAnimation::AnimationScale::Start() {
  if (auto* go = Target()) from = go->transform().localScale;
}
void GOAnimation::AnimationScale::Update(float time) {
  float e = 0;
  auto* go = Target();
  if (!go || !Weight(time, e)) return;
  go->transform().localScale = LerpClamped(from, to, e);
}
void GOAnimation::AnimationScale::Finish() {
  if (auto* go = Target()) go->transform().localScale = to;
}

// ------------------------------------------------------------------ steps

GOAnimation::AnimationFrame::AnimationFrame(AnimationFrame&& other) noexcept
    : duration(other.duration),
      go(std::move(other.go)),
      groupLevel(other.groupLevel),
      keys(std::move(other.keys)),
      started(other.started) {
  // The moved keys still point at the old step; left so, Target and Weight would read an object
  // that may be gone.
  for (auto& k : keys) k->frame = this;
}

GOAnimation::AnimationFrame& GOAnimation::AnimationFrame::operator=(AnimationFrame&& other) noexcept {
  // Moving a vector onto itself may empty it, so self-assignment has to stop here.
  if (this == &other) return *this;
  duration = other.duration;
  go = std::move(other.go);
  groupLevel = other.groupLevel;
  keys = std::move(other.keys);
  started = other.started;
  for (auto& k : keys) k->frame = this;
  return *this;
}

// The flag travels with a moved step, so a running step does not start again after a move.
void GOAnimation::AnimationFrame::Start() {
  if (started) return;
  started = true;
  for (auto& k : keys) k->Start();
}

// Keys run in the order they were added; when two set the same property, the later one wins.
void GOAnimation::AnimationFrame::Update(float time) {
  for (auto& k : keys) k->Update(time);
}

void GOAnimation::AnimationFrame::Finish() {
  for (auto& k : keys) k->Finish();
}

void GOAnimation::AnimationFrame::Clear() {
  for (auto& k : keys) k->Clear();
}

GOAnimation::AnimationPosition& GOAnimation::AnimationFrame::AddPosition(Vector3 to, MovingType type) {
  return AddTo<AnimationPosition>(to, type);
}

// bezierP pulls the path without lying on it in general: at weight 0.5 it counts for 0.5 and each
// end for 0.25.
GOAnimation::AnimationPosition& GOAnimation::AnimationFrame::AddPosition(Vector3 to, Vector3 bezierP, MovingType type) {
  AnimationPosition& key = AddPosition(to, type);
  key.bezierP = bezierP;
  key.isCurve = true;
  return key;
}

GOAnimation::AnimationQuaternion& GOAnimation::AnimationFrame::AddRotation(Quaternion to, MovingType type) {
  return AddTo<AnimationQuaternion>(to, type);
}

GOAnimation::AnimationRotation& GOAnimation::AnimationFrame::AddRotation(Vector3 eulerTurn, MovingType type) {
  return AddTo<AnimationRotation>(eulerTurn, type);
}

GOAnimation::AnimationScale& GOAnimation::AnimationFrame::AddScale(Vector3 to, MovingType type) {
  return AddTo<AnimationScale>(to, type);
}

// Takes ownership. The returned pointer survives growth of the list and moves of the step, because
// the key itself stays in place on the heap.
GOAnimation::AnimationKey* GOAnimation::AnimationFrame::AddKey(std::unique_ptr<AnimationKey> key) {
  if (!key) {
    engine::Debug::LogError("GOAnimation.AnimationFrame.AddKey key null");
    return nullptr;
  }
  key->frame = this;
  keys.push_back(std::move(key));
  return keys.back().get();
}
