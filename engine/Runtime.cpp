#include "engine/Runtime.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Names.h"

namespace engine {
namespace {
std::unique_ptr<Runtime>& Current() {
  static std::unique_ptr<Runtime> runtime;
  return runtime;
}
// Float frame times add up with rounding; a wait of 1 s at 1/30 s frames ends on frame 30.
constexpr double kTimeEpsilon = 1e-6;

std::unique_ptr<GameObject> CloneTree(const GameObject& source, CloneMap& map,
                                      std::vector<Component*>& cloned);
}  // namespace

Runtime& Runtime::Get() {
  auto& rt = Current();
  if (!rt) rt.reset(new Runtime());
  return *rt;
}

void Runtime::Reset() {
  auto& rt = Current();
  if (!rt) return;
  // Tear the scene down with its hooks while the runtime is still reachable.
  while (!rt->roots.empty()) rt->DestroyImmediate(rt->roots.back().get());
  for (auto& r : rt->routines) rt->DestroyRoutineTree(r.root);
  rt->routines.clear();
  rt.reset();
}

Runtime::~Runtime() {
  for (auto& r : routines) DestroyRoutineTree(r.root);
}

// ---------------------------------------------------------------- frame loop

void Runtime::Step(float frameDt) {
  paused = pausing;
  dt = frameDt;
  if (!paused) now += frameDt;
  interfaceNow += frameDt;
  ++frames;
  RunUpdates();
  RunRoutines();
  RunInvokes();
  FlushDestroys();
}

int Runtime::StepFrame(float frameDt) {
  int ran = 0;
  while (ran < StepsPerFrame()) {
    if (ran > 0) Input::BeginFrame();  // a press or a click counts once, in the first step
    Step(frameDt);
    ++ran;
  }
  return ran;
}

void Runtime::RunUpdates() {
  size_t count = updateList.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updateList[i];
    if (c && c->isActiveAndEnabled() && (!paused || c->runsWhilePaused)) c->Update();
  }
  if (updateListHasHoles) {
    updateList.erase(std::remove(updateList.begin(), updateList.end(), nullptr), updateList.end());
    for (size_t i = 0; i < updateList.size(); ++i) updateList[i]->updateSlot = i;
    updateListHasHoles = false;
  }
}

void Runtime::RegisterUpdate(Component* c) {
  c->updateSlot = updateList.size();
  updateList.push_back(c);
}

void Runtime::UnregisterUpdate(Component* c) {
  if (c->updateSlot < updateList.size() && updateList[c->updateSlot] == c) {
    updateList[c->updateSlot] = nullptr;
    updateListHasHoles = true;
  }
  c->updateSlot = static_cast<size_t>(-1);
}

// ---------------------------------------------------------------- routines

RoutineHandle Runtime::StartRoutine(Component* host, Routine routine) {
  if (!routine.Valid()) return {};
  if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
    Debug::LogWarning("a routine cannot start on an inactive object");
    return {};
  }
  RoutineState state{++nextRoutineId, host, host->gameObject()->LifeToken(), routine.Release(), host->routineEpoch,
                     host->runsWhilePaused};
  ++host->routineCount;
  routines.push_back(std::move(state));
  RoutineHandle handle{routines.back().id};
  Drive(routines.size() - 1);
  return handle;
}

bool Runtime::Ready(const WaitCondition& w, bool onInterface) const {
  switch (w.kind) {
    case WaitCondition::Kind::None: return true;
    case WaitCondition::Kind::Frame: return frames > w.resumeAt;
    case WaitCondition::Kind::Seconds: return (onInterface ? interfaceNow : now) + kTimeEpsilon >= w.resumeAt;
    case WaitCondition::Kind::Until: return !w.until || w.until();
    case WaitCondition::Kind::Operation: return !w.operation || w.operation->isDone;
  }
  return true;
}

void Runtime::Drive(size_t index) {
  // Runs the innermost routine of a chain while nothing makes it wait: a nested routine
  // starts at once and its caller goes on at once when it ends. Its waits of some seconds
  // count on its host's clock (a routine may start another, so the clock is put back).
  struct ClockGuard {
    bool& driving;
    bool saved;
    ~ClockGuard() { driving = saved; }
  } guard{drivingInterface, drivingInterface};
  drivingInterface = routines[index].onInterface;
  bool first = true;
  while (true) {
    if (Ended(routines[index])) return;
    Routine::Handle h = routines[index].root;
    while (h.promise().child) h = h.promise().child;
    WaitCondition& wait = h.promise().wait;
    bool fresh = wait.kind == WaitCondition::Kind::None;
    if (!first && !fresh) return;  // a new wait: at most one resumption per frame
    if (!Ready(wait, routines[index].onInterface)) return;
    first = false;
    routines[index].lastFrame = frames;
    wait = WaitCondition{};
    h.resume();
    // Stopped, or its object destroyed or switched off by what it just did: nothing more runs.
    if (Ended(routines[index])) return;
    if (!h.done()) continue;  // either waits now or started a nested routine
    Routine::Handle parent = h.promise().parent;
    if (!parent) {
      routines[index].stopped = true;
      return;
    }
    parent.promise().child = {};
    h.destroy();
  }
}

void Runtime::RunRoutines() {
  size_t count = routines.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& r = routines[i];
    if (r.stopped) continue;
    if (Ended(r) || !r.host->gameObject()->activeInHierarchy()) {
      r.stopped = true;
      continue;
    }
    if (r.lastFrame == frames) continue;
    if (paused && !r.onInterface) continue;  // the game's routines wait out the pause
    Drive(i);
  }
  // Throw away what has ended or been stopped.
  size_t keep = 0;
  for (size_t i = 0; i < routines.size(); ++i) {
    RoutineState& r = routines[i];
    if (r.stopped) {
      DestroyRoutineTree(r.root);
      // Those stopped all at once by their host were taken off its count then.
      if (!r.hostLife.expired() && r.epoch == r.host->routineEpoch) --r.host->routineCount;
      continue;
    }
    if (keep != i) routines[keep] = std::move(r);
    ++keep;
  }
  routines.resize(keep);
}

void Runtime::DestroyRoutineTree(Routine::Handle root) {
  std::vector<Routine::Handle> chain;
  for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

void Runtime::StopRoutine(RoutineHandle handle) {
  for (auto& r : routines)
    if (r.id == handle.id) r.stopped = true;
}

void Runtime::StopRoutinesOf(Component* host) {
  // No search: every routine started before now carries an older epoch and counts as stopped.
  if (host->routineCount == 0) return;
  ++host->routineEpoch;
  host->routineCount = 0;
}

bool Runtime::IsRunning(RoutineHandle handle) const {
  for (auto& r : routines)
    if (r.id == handle.id) return !Ended(r);
  return false;
}

void Runtime::AddInvoke(Component* host, std::function<void()> fn, float seconds) {
  if (!host || !host->gameObject()) return;
  bool onInterface = host->runsWhilePaused;
  invokes.push_back({host, host->gameObject()->LifeToken(), (onInterface ? interfaceNow : now) + seconds, std::move(fn),
                     onInterface});
  ++host->invokeCount;
}

void Runtime::ReserveSchedules(size_t updates, size_t delayedCalls) {
  updateList.reserve(updates);
  invokes.reserve(delayedCalls);
}

void Runtime::CancelInvokes(Component* host) {
  if (host->invokeCount == 0) return;
  for (auto& inv : invokes)
    if (inv.host == host && inv.fn && !inv.hostLife.expired()) inv.fn = nullptr;
  host->invokeCount = 0;
}

void Runtime::RunInvokes() {
  size_t count = invokes.size();
  for (size_t i = 0; i < count; ++i) {
    if (!invokes[i].fn || invokes[i].hostLife.expired()) {
      invokes[i].fn = nullptr;
      continue;
    }
    if ((invokes[i].onInterface ? interfaceNow : now) + kTimeEpsilon < invokes[i].fireAt) continue;
    auto fn = std::move(invokes[i].fn);
    invokes[i].fn = nullptr;
    --invokes[i].host->invokeCount;
    fn();
  }
  invokes.erase(std::remove_if(invokes.begin(), invokes.end(), [](auto& inv) { return !inv.fn; }), invokes.end());
}

// ---------------------------------------------------------------- objects

GameObject* Runtime::AdoptRoot(std::unique_ptr<GameObject> object) {
  GameObject* raw = object.get();
  raw->xform.parentTransform = nullptr;
  roots.push_back(std::move(object));
  raw->SetInScene(true);
  raw->RefreshActive();
  return raw;
}

std::unique_ptr<GameObject> Runtime::DetachRoot(GameObject* object) {
  // From the back: the newest objects and a scene torn down in reverse are the common cases.
  auto it = std::find_if(roots.rbegin(), roots.rend(), [object](auto& r) { return r.get() == object; });
  if (it == roots.rend()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  roots.erase(std::next(it).base());
  return owned;
}

GameObject* Runtime::Instantiate(const GameObject& original, GameObject* parent, bool addCloneSuffix) {
  CloneMap map;
  std::vector<Component*> cloned;
  std::unique_ptr<GameObject> copy = CloneTree(original, map, cloned);
  if (addCloneSuffix) copy->name += "(Clone)";
  for (Component* c : cloned) c->RemapReferences(map);
  GameObject* raw = copy.get();
  if (parent) {
    parent->AdoptChild(std::move(copy));
  } else {
    AdoptRoot(std::move(copy));
  }
  return raw;
}

void Runtime::Destroy(GameObject* object) {
  if (object && !object->destroyed) destroyQueue.emplace_back(object);
}

void Runtime::FlushDestroys() {
  // Destroying may queue more (OnDestroy hooks); take turns until nothing is left.
  // The batch buffers are kept, so a frame that destroys something allocates nothing.
  while (!destroyQueue.empty()) {
    destroyBatch.clear();
    destroyBatch.swap(destroyQueue);
    for (auto& h : destroyBatch)
      if (GameObject* o = h.get()) DestroyImmediate(o);
  }
  destroyBatch.clear();
}

void Runtime::DestroyImmediate(GameObject* object) {
  if (!object || object->destroyed) return;
  // Hooks first, while the whole subtree is still intact: disable, then destroy.
  object->active = false;
  object->RefreshActive();
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    subtree.push_back(o);
    for (auto& child : o->ownedChildren) stack.push_back(child.get());
  }
  // Routines and delayed calls need no search: each holds its object's life token, so those
  // of a gone object count as stopped at once and are swept up on the next frame. Removing
  // an object costs the same however many others are waiting.
  for (GameObject* o : subtree) {
    for (auto& c : o->components) {
      if (c->updateSlot != static_cast<size_t>(-1)) UnregisterUpdate(c.get());
      if (c->awoken) c->OnDestroy();
    }
  }
  object->MarkDestroyed();
  // Give up ownership: from the parent, from the scene roots, or nothing for a template.
  if (GameObject* p = object->parent()) {
    auto& ts = p->xform.children;
    ts.erase(std::find(ts.begin(), ts.end(), &object->xform));
    auto& kids = p->ownedChildren;
    kids.erase(std::find_if(kids.begin(), kids.end(), [object](auto& k) { return k.get() == object; }));
  } else {
    DetachRoot(object);
  }
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
  while (object && object->parent()) object = object->parent();
  if (object) object->dontDestroyOnLoad = true;
}

void Runtime::ClearSceneForLoad() {
  std::vector<Handle<GameObject>> doomed;
  for (auto& root : roots)
    if (!root->dontDestroyOnLoad) doomed.emplace_back(root.get());
  for (auto& h : doomed)
    if (GameObject* o = h.get()) DestroyImmediate(o);
}

GameObject* Runtime::Find(const std::string& name) const {
  std::vector<const GameObject*> stack;
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    if (o->name == name) return const_cast<GameObject*>(o);
    auto& kids = o->ownedChildren;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(it->get());
  }
  return nullptr;
}

namespace {
std::unique_ptr<GameObject> CloneTree(const GameObject& source, CloneMap& map, std::vector<Component*>& cloned) {
  std::unique_ptr<GameObject> copy = GameObject::CreateTemplate(source.name);
  copy->layer = source.layer;
  copy->SetActive(source.activeSelf());
  copy->transform().localPosition = source.transform().localPosition;
  copy->transform().localRotation = source.transform().localRotation;
  copy->transform().localScale = source.transform().localScale;
  map.Add(&source, copy.get());
  for (auto& c : source.Components()) {
    std::unique_ptr<Component> dup = c->Clone();
    map.Add(c.get(), dup.get());
    cloned.push_back(dup.get());
    copy->AddComponent(std::move(dup));  // a template: no hooks yet
  }
  for (Transform* child : source.transform().Children()) {
    std::unique_ptr<GameObject> sub = CloneTree(*child->gameObject(), map, cloned);
    copy->AdoptChild(std::move(sub));
  }
  return copy;
}
}  // namespace

}  // namespace engine
