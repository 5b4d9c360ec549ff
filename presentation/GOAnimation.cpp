#include "presentation/GOAnimation.h"

#include <utility>

#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Frame times are sums of floats: 0.1 + 0.1 + 0.1 is not quite 0.3. Steps and events that are
// due within this much are taken as due, so they land in the frame they were meant for.
constexpr float kTimeSlack = 1e-5f;
// Delays shorter than this are no delay.
constexpr float kMinDelay = 0.001f;

}  // namespace

void GOAnimation::Awake() {
  // Idle until played: steps being added must not run before Play.
  if (!isPlay) SetEnabled(false);
}

// ------------------------------------------------------------------ building

GOAnimation::AnimationFrame& GOAnimation::NewFrame(float duration) {
  AnimationFrame& af = frames.emplace_back(duration, gameObject());
  af.groupLevel = groupLevel;
  return af;
}

void GOAnimation::AddPosition(Vector3 to, float duration, MovingType type) { NewFrame(duration).AddPosition(to, type); }

void GOAnimation::AddPosition(Vector3 to, Vector3 bezierP, float duration, MovingType type) {
  NewFrame(duration).AddPosition(to, bezierP, type);
}

void GOAnimation::AddRotation(Quaternion to, float duration, MovingType type) { NewFrame(duration).AddRotation(to, type); }

void GOAnimation::AddScale(Vector3 to, float duration, MovingType type) { NewFrame(duration).AddScale(to, type); }

void GOAnimation::AddPosAndRot(Vector3 toPos, Quaternion toRot, float duration, MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, type);
  af.AddRotation(toRot, type);
}

void GOAnimation::AddPosAndRot(Vector3 toPos, Vector3 toRot, float duration, MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, type);
  af.AddRotation(toRot, type);
}

void GOAnimation::AddPosAndRot(Vector3 toPos, Vector3 bezierP, Vector3 toRot, float duration, MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, bezierP, type);
  af.AddRotation(toRot, type);
}

void GOAnimation::AddPosAndRot(Vector3 toPos, Vector3 bezierP, Quaternion toRot, float duration, MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, bezierP, type);
  af.AddRotation(toRot, type);
}

void GOAnimation::AddRotAndScl(Quaternion toRot, Vector3 toScale, float duration, MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddRotation(toRot, type);
  af.AddScale(toScale, type);
}

void GOAnimation::AddTransform(Vector3 toPos, Quaternion toRot, Vector3 toScale, float duration, MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, type);
  af.AddRotation(toRot, type);
  af.AddScale(toScale, type);
}

void GOAnimation::AddTransform(Vector3 toPos, Vector3 toRot, Vector3 toScale, float duration, MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, type);
  af.AddRotation(toRot, type);
  af.AddScale(toScale, type);
}

void GOAnimation::AddTransform(Vector3 toPos, Vector3 bezierP, Quaternion toRot, Vector3 toScale, float duration,
                               MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, bezierP, type);
  af.AddRotation(toRot, type);
  af.AddScale(toScale, type);
}

void GOAnimation::AddTransform(Vector3 toPos, Vector3 bezierP, Vector3 toRot, Vector3 toScale, float duration,
                               MovingType type) {
  AnimationFrame& af = NewFrame(duration);
  af.AddPosition(toPos, bezierP, type);
  af.AddRotation(toRot, type);
  af.AddScale(toScale, type);
}

void GOAnimation::AddAnimationFrame(AnimationFrame af) {
  af.groupLevel = groupLevel;
  if (!af.go) af.go = gameObject();
  frames.push_back(std::move(af));
}

void GOAnimation::AddEvent(std::unique_ptr<AnimationEvent> e, float time) {
  e->time = time;
  e->groupLevel = groupLevel;
  // Events of earlier groups already count from now; only this group's are compared.
  auto at = events.begin();
  while (at != events.end() && !((*at)->time > time && (*at)->groupLevel >= groupLevel)) ++at;
  events.insert(at, std::move(e));
}

void GOAnimation::AddSoundEvent(float time, const AudioClip& audio) {
  auto e = std::make_unique<SoundEvent>();
  e->audio = audio;
  AddEvent(std::move(e), time);
}

void GOAnimation::AddParticleEvent(float time, const engine::GameObject* particle, Vector3 spawnPos, float scale,
                                   float lifeTime) {
  if (!particle) engine::Debug::LogError("GOAnimation.AddParticleEvent particle null");
  auto e = std::make_unique<ParticleEvent>();
  e->particle = particle;
  e->spawnPos = spawnPos;
  e->scale = scale;
  e->lifeTime = lifeTime;
  AddEvent(std::move(e), time);
}

void GOAnimation::AddCallbackEvent(float time, EventCallback onCallback, const std::string& msg) {
  auto e = std::make_unique<CallbackEvent>();
  e->parent = this;
  e->msg = msg;
  e->onCallback = std::move(onCallback);
  AddEvent(std::move(e), time);
}

// ------------------------------------------------------------------ playing

void GOAnimation::Play(float delay) {
  if (delay < 0) delay = 0;  // a group cannot start before the steps ahead of it end
  if ((frames.empty() && events.empty()) || isPlay) {
    QueueGroup(delay);
  } else {
    delayTime = delay;
    totalTime = 0;
    currTimeFrame = 0;
    if (delayTime <= kMinDelay && !frames.empty()) StartFirstFrame();
    isPlay = true;
    SetEnabled(true);
  }
  ++groupLevel;
}

void GOAnimation::QueueGroup(float delay) {
  // Time still to run before this group's first step.
  float ahead = 0;
  size_t at = 0;
  for (; at < frames.size() && frames[at].groupLevel != groupLevel; ++at)
    ahead += at == 0 ? frames[at].duration - currTimeFrame : frames[at].duration;
  // A pause step in front also makes sure a group's first step is started when it comes
  // first in the queue (the steps ahead of it having run out already).
  bool first = at == 0 && at < frames.size();
  if (delay >= kMinDelay || first) {
    AnimationFrame pause(delay, gameObject());
    pause.groupLevel = groupLevel;
    frames.insert(frames.begin() + static_cast<std::ptrdiff_t>(at), std::move(pause));
  }
  for (auto& e : events)
    if (e->groupLevel == groupLevel) e->time += ahead + delay;
}

void GOAnimation::StartFirstFrame() {
  if (!frames.empty()) frames.front().Start();
}

void GOAnimation::Update() {
  if (frames.empty() && events.empty()) {
    groupLevel = 0;
    bool wasPlaying = isPlay;
    isPlay = false;
    SetEnabled(false);
    if (wasPlaying && onAnimEnd) onAnimEnd(*this);
    return;
  }

  float d = engine::Time::deltaTime();
  if (delayTime > 0) {
    delayTime -= d;
    if (delayTime > 0) return;
    d = -delayTime;
    delayTime = 0;
    StartFirstFrame();
  }

  totalTime += d;
  currTimeFrame += d;
  while (!frames.empty() && currTimeFrame > frames.front().duration + kTimeSlack) {
    currTimeFrame -= frames.front().duration;
    // Steps queued without their own Play may reach the front unstarted.
    frames.front().Start();
    frames.front().Finish();
    frames.pop_front();
    StartFirstFrame();
  }
  if (frames.empty()) {
    currTimeFrame = 0;
  } else {
    frames.front().Start();
    frames.front().Update(currTimeFrame);
  }

  if (onAnimFrame) onAnimFrame(*this);
  RunEvents(d);
}

void GOAnimation::RunEvents(float d) {
  for (auto& e : events) e->time -= d;
  // Due events leave the list before any is called, so a callback may add, play or clear.
  std::vector<std::unique_ptr<AnimationEvent>> due;
  for (auto it = events.begin(); it != events.end();) {
    if ((*it)->time <= kTimeSlack) {
      due.push_back(std::move(*it));
      it = events.erase(it);
    } else {
      ++it;
    }
  }
  unsigned clearsBefore = clearCount;
  for (auto& e : due) {
    if (clearCount != clearsBefore) break;  // cleared by an earlier callback: the rest are dropped too
    e->Call();
  }
}

// ------------------------------------------------------------------ ending

void GOAnimation::Finish() {
  // Every queued step runs to its end in order, so the object lands where the whole queue
  // would have left it (relative turns included), not just where the last step points.
  for (auto& af : frames) {
    af.Start();
    af.Finish();
  }
  for (auto& af : frames) af.Clear();
  frames.clear();
  currTimeFrame = 0;
  delayTime = 0;
  isPlay = false;
  SetEnabled(false);
}

void GOAnimation::Clear() {
  for (auto& af : frames) af.Clear();
  frames.clear();
  events.clear();
  currTimeFrame = 0;
  delayTime = 0;
  groupLevel = 0;
  isPlay = false;
  ++clearCount;
  SetEnabled(false);
}

void GOAnimation::Destroy() {
  Clear();
  if (gameObject()) engine::Destroy(gameObject());
}

Vector3 GOAnimation::GetLastPathPosition() const {
  for (auto af = frames.rbegin(); af != frames.rend(); ++af)
    for (const auto& key : af->keys)
      if (const auto* move = dynamic_cast<const AnimationPosition*>(key.get())) return move->to;
  return gameObject() ? gameObject()->transform().position() : Vector3{};
}
