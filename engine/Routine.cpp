/*
 * Builds the conditions a routine waits on: co_await moves each into the routine's promise, where
 * the runtime tests it before resuming.
 */
#include "engine/Routine.h"

#include "engine/Debug.h"
#include "engine/Runtime.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A failing routine ends; the game goes on.
  Debug::LogError("routine ended by an exception");
}

namespace {
detail::WaitAwaiter Make(WaitCondition c) { return detail::WaitAwaiter{std::move(c)}; }
}  // namespace

detail::WaitAwaiter WaitFrame() {
  WaitCondition c;
  c.kind = WaitCondition::Kind::Frame;
  c.resumeAt = Runtime::Get().frameCount();
  return Make(std::move(c));
}

detail::WaitAwaiter WaitSeconds(float seconds) {
  WaitCondition c;
  c.kind = WaitCondition::Kind::Seconds;
  // A due time on the driven routine's clock: 0.5 s asked at 2.0 gives 2.5.
  c.resumeAt = Runtime::Get().RoutineTime() + seconds;
  return Make(std::move(c));
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  WaitCondition c;
  c.kind = WaitCondition::Kind::Until;
  c.until = std::move(condition);
  return Make(std::move(c));
}

detail::WaitAwaiter WaitOperation(AsyncOperationPtr operation) {
  WaitCondition c;
  // A null operation leaves the kind None, so the routine goes on in the same frame.
  if (operation) {
    c.kind = WaitCondition::Kind::Operation;
    c.operation = std::move(operation);
  }
  return Make(std::move(c));
}

detail::WaitAwaiter WaitRoutine(RoutineHandle handle) {
  // An id no longer listed counts as not running, which ends the wait.
  return WaitUntil([handle] { return !Runtime::Get().IsRunning(handle); });
}

}  // namespace engine
