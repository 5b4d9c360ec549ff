#pragma once
// Moves, turns and scales its scene object through a queue of timed steps, with optional
// curved paths, eased timing and timed side events (a sound, a particle burst, a callback).
// Everything added between two calls of Play forms one group; a group played while another
// runs starts when the earlier steps are done.
//
//   anim->AddPosition({1, 0, 0}, 0.5f, GOAnimation::MovingType::SmoothEnd);
//   anim->AddCallbackEvent(0.25f, onHalfway, "half");
//   anim->Play(0);
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "presentation/AudioClip.h"

class GOAnimation : public engine::ComponentT<GOAnimation> {
 public:
  enum class MovingType { Linear = 0, SmoothStart = 1, SmoothEnd = 2 };

  using AnimCallback = std::function<void(GOAnimation&)>;
  using EventCallback = std::function<void(GOAnimation&, const std::string&)>;

  class AnimationFrame;

  // One animated property of a step; the kinds below override the operations they need.
  class AnimationKey {
   public:
    virtual ~AnimationKey() = default;
    virtual void Start() {}
    virtual void Update(float /*time*/) {}
    virtual void Finish() {}
    virtual void Clear() {}

    MovingType movingType = MovingType::Linear;
    AnimationFrame* frame = nullptr;

    // Eased weights at 0, 0.1, ..., 1.
    static const std::array<float, 11> smoothStarts;
    static const std::array<float, 11> smoothEnds;
    // The weight used at this much time into a step of the given length; false for a
    // moving type that has no easing (such a key stands still).
    static bool Ease(MovingType type, float time, float duration, float& weight);

   protected:
    // The object the owning step animates, or none when it is gone.
    engine::GameObject* Target() const;
    bool Weight(float time, float& weight) const;
  };

  class AnimationPosition : public AnimationKey {
   public:
    engine::Vector3 from, to, bezierP;
    bool isCurve = false;
    void Start() override;
    void Update(float time) override;
    void Finish() override;
  };

  class AnimationQuaternion : public AnimationKey {
   public:
    engine::Quaternion from, to;
    void Start() override;
    void Update(float time) override;
    void Finish() override;
  };

  // Euler angles in degrees; the given angles are a turn relative to the rotation at start.
  class AnimationRotation : public AnimationKey {
   public:
    engine::Vector3 from, to;
    void Start() override;
    void Update(float time) override;
    void Finish() override;
  };

  class AnimationScale : public AnimationKey {
   public:
    engine::Vector3 from, to;
    void Start() override;
    void Update(float time) override;
    void Finish() override;
  };

  // One step: its keys run together over its duration.
  class AnimationFrame {
   public:
    AnimationFrame() = default;
    AnimationFrame(float duration, engine::GameObject* go) : duration(duration), go(go) {}
    // Keys point back at their step, so a moved step takes them along.
    AnimationFrame(AnimationFrame&& other) noexcept;
    AnimationFrame& operator=(AnimationFrame&& other) noexcept;
    AnimationFrame(const AnimationFrame&) = delete;
    AnimationFrame& operator=(const AnimationFrame&) = delete;

    float duration = 0;
    engine::Handle<engine::GameObject> go;
    int groupLevel = 0;
    std::vector<std::unique_ptr<AnimationKey>> keys;

    void Start();
    void Update(float time);
    void Finish();
    void Clear();
    bool IsStarted() const { return started; }

    AnimationPosition& AddPosition(engine::Vector3 to, MovingType type);
    AnimationPosition& AddPosition(engine::Vector3 to, engine::Vector3 bezierP, MovingType type);
    AnimationQuaternion& AddRotation(engine::Quaternion to, MovingType type);
    AnimationRotation& AddRotation(engine::Vector3 eulerTurn, MovingType type);
    AnimationScale& AddScale(engine::Vector3 to, MovingType type);
    // Any key object; nothing (logged) for none.
    AnimationKey* AddKey(std::unique_ptr<AnimationKey> key);
    // A new key of kind K moving to `to`, appended to this step.
    template <typename K, typename V>
    K& AddTo(V to, MovingType type) {
      auto key = std::make_unique<K>();
      key->to = to;
      key->movingType = type;
      K& added = *key;
      AddKey(std::move(key));
      return added;
    }

   private:
    bool started = false;  // a step starts once: a second start would turn relative keys twice
  };

  class AnimationEvent {
   public:
    virtual ~AnimationEvent() = default;
    virtual void Call() {}
    float time = 0;
    int groupLevel = 0;
  };

  // A sound on an object of its own, taken away when the clip has played.
  class SoundEvent : public AnimationEvent {
   public:
    AudioClip audio;
    void Call() override;
  };

  // A copy of a particle template at spawnPos with its parts scaled, taken away after lifeTime.
  class ParticleEvent : public AnimationEvent {
   public:
    engine::Handle<const engine::GameObject> particle;
    engine::Vector3 spawnPos;
    float scale = 1;
    float lifeTime = 1;
    void Call() override;
  };

  class CallbackEvent : public AnimationEvent {
   public:
    GOAnimation* parent = nullptr;
    std::string msg;
    EventCallback onCallback;
    void Call() override;
  };

  GOAnimation() { wantsUpdate = true; }
  // A copy starts idle: the queue and the callbacks belong to the running original.
  GOAnimation(const GOAnimation& other) : ComponentT(other) {}

  AnimCallback onAnimEnd;    // the played queue has run empty
  AnimCallback onAnimFrame;  // once per frame while steps run

  // --- steps for this object, in the group being built ---
  void AddPosition(engine::Vector3 to, float duration, MovingType type);
  void AddPosition(engine::Vector3 to, engine::Vector3 bezierP, float duration, MovingType type);
  void AddRotation(engine::Quaternion to, float duration, MovingType type);
  void AddScale(engine::Vector3 to, float duration, MovingType type);
  void AddPosAndRot(engine::Vector3 toPos, engine::Quaternion toRot, float duration, MovingType type);
  void AddPosAndRot(engine::Vector3 toPos, engine::Vector3 toRot, float duration, MovingType type);
  void AddPosAndRot(engine::Vector3 toPos, engine::Vector3 bezierP, engine::Vector3 toRot, float duration,
                    MovingType type);
  void AddPosAndRot(engine::Vector3 toPos, engine::Vector3 bezierP, engine::Quaternion toRot, float duration,
                    MovingType type);
  void AddRotAndScl(engine::Quaternion toRot, engine::Vector3 toScale, float duration, MovingType type);
  void AddTransform(engine::Vector3 toPos, engine::Quaternion toRot, engine::Vector3 toScale, float duration,
                    MovingType type);
  void AddTransform(engine::Vector3 toPos, engine::Vector3 toRot, engine::Vector3 toScale, float duration,
                    MovingType type);
  void AddTransform(engine::Vector3 toPos, engine::Vector3 bezierP, engine::Quaternion toRot, engine::Vector3 toScale,
                    float duration, MovingType type);
  void AddTransform(engine::Vector3 toPos, engine::Vector3 bezierP, engine::Vector3 toRot, engine::Vector3 toScale,
                    float duration, MovingType type);
  // A step made elsewhere (it may animate another object; none means this one).
  void AddAnimationFrame(AnimationFrame af);

  // --- events; time counts from the start of their group ---
  void AddSoundEvent(float time, const AudioClip& audio);
  void AddParticleEvent(float time, const engine::GameObject* particle, engine::Vector3 spawnPos, float scale,
                        float lifeTime);
  void AddCallbackEvent(float time, EventCallback onCallback, const std::string& msg);

  // Starts the queue, or queues the group built so far behind the running ones.
  void Play(float delay);
  // Jumps to where the queued steps end; events stay.
  void Finish();
  // Drops every step and event.
  void Clear();
  // Clear() and takes the object out of the scene.
  void Destroy();
  // Where the last queued move goes; the current position when no step moves.
  engine::Vector3 GetLastPathPosition() const;

  const std::deque<AnimationFrame>& Frames() const { return frames; }
  const std::vector<std::unique_ptr<AnimationEvent>>& Events() const { return events; }
  float TotalTime() const { return totalTime; }
  float CurrTimeFrame() const { return currTimeFrame; }
  float DelayTime() const { return delayTime; }
  int GroupLevel() const { return groupLevel; }
  bool IsPlay() const { return isPlay; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  AnimationFrame& NewFrame(float duration);
  void AddEvent(std::unique_ptr<AnimationEvent> e, float time);
  void StartFirstFrame();
  void QueueGroup(float delay);
  void RunEvents(float d);

  std::deque<AnimationFrame> frames;
  std::vector<std::unique_ptr<AnimationEvent>> events;
  float totalTime = 0;
  float currTimeFrame = 0;
  float delayTime = 0;
  int groupLevel = 0;
  bool isPlay = false;
  unsigned clearCount = 0;  // lets a frame see that a callback cleared the queue under it
};
