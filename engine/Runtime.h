#pragma once
// The engine's one context: the running scene's objects, the frame clock, the routine and
// delayed-call schedulers and the end-of-frame destroy queue. Backends (headless, SDL) drive
// it one frame at a time with Step().
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class Runtime {
 public:
  // The runtime in use; created on first use. Reset() throws the whole scene away (tests).
  static Runtime& Get();
  static void Reset();

  ~Runtime();

  // --- frame loop ---
  // One frame of dt seconds: per-frame updates, routines, delayed calls, then destroys.
  void Step(float dt);
  int frameCount() const { return frames; }
  // The game's clock: it stands still while the game is paused.
  double time() const { return now; }
  // The interface's clock: it runs on while the game is paused.
  double interfaceTime() const { return interfaceNow; }
  float deltaTime() const { return dt; }
  // Largest frame time a measured clock may hand to the game (a stall must not teleport units).
  static constexpr float kMaxDeltaTime = 0.1f;

  // --- pause and speed ---
  // Paused, only the components that run while paused (the interface, the player's
  // controls) are updated, resumed and called; the game's clock stands still. A change
  // takes effect from the next step, so that no step is cut in two.
  void SetPaused(bool value) { pausing = value; }
  bool Paused() const { return pausing; }
  // Whether the step running now is paused (what the world's own drivers go by).
  bool StepPaused() const { return paused; }
  // A faster game is the same game: each drawn frame runs this many steps of the same dt.
  static constexpr int kMaxSpeed = 3;
  void SetSpeed(int value) { speed = value < 1 ? 1 : value > kMaxSpeed ? kMaxSpeed : value; }
  int Speed() const { return speed; }
  // At most this many steps a drawn frame, whatever the speed (a slow machine's window).
  void SetStepLimit(int value) { stepLimit = value < 1 ? 1 : value; }
  int StepLimit() const { return stepLimit; }
  // The steps the next drawn frame runs: one while paused, else the speed within the limit.
  int StepsPerFrame() const { return pausing ? 1 : speed < stepLimit ? speed : stepLimit; }
  // One drawn frame: StepsPerFrame() steps of dt. Only the first sees the frame's input as
  // new; the later ones see what is held. Stops early when a step pauses or slows the game.
  // Returns the steps run.
  int StepFrame(float dt);
  // The clock a routine's wait of some seconds counts on: the interface's while a routine of
  // a component that runs while paused is resumed, else the game's.
  double RoutineTime() const { return drivingInterface ? interfaceNow : now; }

  // --- objects ---
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
  // Copies a template (or a scene object) into the scene under parent (root when null).
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool addCloneSuffix = true);
  // Deferred to the end of the frame; the object is gone for good then.
  void Destroy(GameObject* object);
  // Immediately (scene switches, tests).
  void DestroyImmediate(GameObject* object);
  void DontDestroyOnLoad(GameObject* object);
  // Destroys every root object that is not marked to survive scene switches.
  void ClearSceneForLoad();
  GameObject* Find(const std::string& name) const;  // a root or descendant, active only

  template <typename T>
  T* FindObjectOfType() const {
    for (auto& root : roots)
      if (auto* t = root->GetComponentInChildren<T>(false)) return t;
    return nullptr;
  }

  // --- routines (used by Component) ---
  RoutineHandle StartRoutine(Component* host, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(Component* host);
  bool IsRunning(RoutineHandle handle) const;
  size_t RoutineCount() const { return routines.size(); }
  void AddInvoke(Component* host, std::function<void()> fn, float seconds);
  // Room for that many components with a per-frame update and delayed calls waiting at once,
  // so that a scene growing to that size takes no memory for its schedules.
  void ReserveSchedules(size_t updates, size_t delayedCalls);
  void CancelInvokes(Component* host);

 private:
  friend class GameObject;
  friend class Component;
  Runtime() = default;

  struct RoutineState {
    unsigned long long id;
    Component* host;
    std::weak_ptr<void> hostLife;
    Routine::Handle root;
    unsigned epoch;  // the host's routine epoch when started; a later one means stopped
    bool onInterface = false;  // its host runs while paused: it keeps the interface clock
    bool stopped = false;
    int lastFrame = -1;  // resumed at most once per frame
  };
  // Stopped, ended, or its host gone or told to stop all its routines.
  bool Ended(const RoutineState& r) const {
    return r.stopped || r.hostLife.expired() || r.epoch != r.host->routineEpoch;
  }
  struct PendingInvoke {
    Component* host;
    std::weak_ptr<void> hostLife;
    double fireAt;
    std::function<void()> fn;
    bool onInterface = false;  // fireAt is on the interface clock
  };

  GameObject* AdoptRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> DetachRoot(GameObject* object);
  void RegisterUpdate(Component* c);
  void UnregisterUpdate(Component* c);
  bool Ready(const WaitCondition& w, bool onInterface) const;
  void Drive(size_t index);
  void DestroyRoutineTree(Routine::Handle root);
  void FlushDestroys();
  void RunUpdates();
  void RunRoutines();
  void RunInvokes();

  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<Component*> updateList;
  bool updateListHasHoles = false;
  std::vector<RoutineState> routines;
  unsigned long long nextRoutineId = 0;
  std::vector<PendingInvoke> invokes;
  // Handles, not pointers: an object queued here may be destroyed at once before the flush
  // (a scene left in the same frame), and must then simply be skipped.
  std::vector<Handle<GameObject>> destroyQueue;
  std::vector<Handle<GameObject>> destroyBatch;
  int frames = 0;
  double now = 0;
  double interfaceNow = 0;
  float dt = 0;
  bool paused = false;   // this step
  bool pausing = false;  // from the next step on
  int speed = 1;
  int stepLimit = kMaxSpeed;
  bool drivingInterface = false;
};

// Shorthands the game uses, as an engine would offer them.
inline GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               GameObject* parent = nullptr) {
  GameObject* copy = Runtime::Get().Instantiate(original, parent);
  copy->transform().localPosition = position;
  copy->transform().localRotation = rotation;
  return copy;
}
inline void Destroy(GameObject* object) { Runtime::Get().Destroy(object); }

struct Time {
  static float deltaTime() { return Runtime::Get().deltaTime(); }
  static double time() { return Runtime::Get().time(); }
  // The interface's clock (it runs on while the game is paused).
  static double interfaceTime() { return Runtime::Get().interfaceTime(); }
  static int frameCount() { return Runtime::Get().frameCount(); }
};

}  // namespace engine
