#pragma once
// Timed routines as C++20 coroutines. A routine is hosted by a component, runs at once
// until its first wait, and is then resumed by the engine at most once per frame after the
// wait it names: a frame, some seconds, a condition, another routine or an async operation.
//
//   engine::Routine Blink(Light* l) {
//     while (true) { l->Toggle(); co_await engine::WaitSeconds(0.5f); }
//   }
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Something that finishes later (a pack load, a scene load). Shared by its maker and waiters.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  virtual ~AsyncOperation() = default;
};
using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

// What a suspended routine waits for.
struct WaitCondition {
  enum class Kind { None, Frame, Seconds, Until, Operation } kind = Kind::None;
  double resumeAt = 0;
  std::function<bool()> until;
  AsyncOperationPtr operation;
};

class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    std::coroutine_handle<promise_type> child;   // a nested routine this one is waiting for
    std::coroutine_handle<promise_type> parent;  // the routine that waits for this one

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle = std::exchange(o.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle); }
  Handle Release() { return std::exchange(handle, {}); }

  // co_await on a routine runs it nested: it starts at once and the caller goes on once it ends.
  bool await_ready() const noexcept { return !handle; }
  void await_suspend(Handle awaiting) noexcept {
    awaiting.promise().child = handle;
    handle.promise().parent = awaiting;
    handle = {};  // the awaiting routine owns it now
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle) handle.destroy();
    handle = {};
  }
  Handle handle;
};

namespace detail {
struct WaitAwaiter {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(condition); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resume on the next frame.
detail::WaitAwaiter WaitFrame();
// Resume on the first frame at which this many seconds of game time have passed (of the
// interface's time, for a routine of a component that runs while the game is paused).
detail::WaitAwaiter WaitSeconds(float seconds);
// Resume on the first frame at which the condition holds (tested once per frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
// Resume once the operation is done; an absent operation does not wait.
detail::WaitAwaiter WaitOperation(AsyncOperationPtr operation);

// Identifies a started routine; lets it be stopped or awaited. Stale handles are harmless.
struct RoutineHandle {
  unsigned long long id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};
// Resume once the routine behind the handle has ended or been stopped.
detail::WaitAwaiter WaitRoutine(RoutineHandle handle);

}  // namespace engine
