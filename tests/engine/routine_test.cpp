/*
 * Checks when routines and delayed calls run, frame by frame. A test starts coroutines on a Host
 * component, steps the runtime with Frames at 1/30 s per frame, and compares a log whose entries
 * carry the frame number. Nested routines, waits and handles to other routines are covered, as is
 * what happens when the owning object is deactivated or destroyed. RoutineCount at the end of
 * several tests shows that no routine is left behind.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "support/EngineTest.h"

namespace {

// Adds nothing to the component base; it is there to own routines and delayed calls.
class Host : public engine::ComponentT<Host> {};

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = engine::GameObject::Create("Host");
    host = object->AddComponent<Host>();
    log.clear();
  }
  // These pointers own nothing. Tests destroy the object through rt(), after which neither object
  // nor host may be used.
  engine::GameObject* object = nullptr;
  Host* host = nullptr;
  std::vector<std::string> log;

  // "flag" logged in frame 4 becomes "flag@4", so comparing the log checks order and timing
  // together.
  std::string Stamp(const std::string& what) { return what + "@" + std::to_string(rt().frameCount()); }

  engine::Routine Inner() {
    log.push_back(Stamp("inner start"));
    co_await engine::WaitFrame();
    log.push_back(Stamp("inner end"));
  }
  engine::Routine Outer() {
    log.push_back(Stamp("outer start"));
    co_await Inner();
    log.push_back(Stamp("outer after inner"));
    co_await engine::WaitSeconds(1.0f);
    log.push_back(Stamp("outer after 1s"));
  }
  // Counts before it waits, so starting it adds one at once and each later frame adds one more.
  // The int behind ticks must outlive the routine.
  engine::Routine Forever(int* ticks) {
    while (true) {
      ++*ticks;
      co_await engine::WaitFrame();
    }
  }
};

}  // namespace

TEST_F(RoutineTest, FrameSecondAndNestedWaitsAtAFixedFrameTime) {
  host->StartCoroutine(Outer());
  // Runs at once until the first wait.
  EXPECT_EQ(log, (std::vector<std::string>{"outer start@0", "inner start@0"}));
  Frames(1);
  EXPECT_EQ(log.back(), "outer after inner@1");  // the caller goes on as soon as the nested one ends
  Frames(29);                                     // 29 more frames of 1/30 s: 0.9667 s since
  EXPECT_EQ(log.back(), "outer after inner@1");
  // The wait began in frame 1, and the 30th frame after it completes the second, hence frame 31.
  Frames(1);
  EXPECT_EQ(log.back(), "outer after 1s@31");
  EXPECT_EQ(rt().RoutineCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilOperationAndAnotherRoutine) {
  bool flag = false;
  auto op = std::make_shared<engine::AsyncOperation>();
  // A coroutine made from a lambda reaches its captures through the lambda object. It is kept in a
  // named local because a temporary would be gone by the first resumption.
  auto waiter = [&]() -> engine::Routine {
    co_await engine::WaitUntil([&] { return flag; });
    log.push_back(Stamp("flag"));
    co_await engine::WaitOperation(op);
    log.push_back(Stamp("op"));
    co_await engine::WaitOperation(nullptr);  // no operation: no wait
    log.push_back(Stamp("none"));
  };
  host->StartCoroutine(waiter());
  Frames(3);
  EXPECT_TRUE(log.empty());
  flag = true;
  Frames(1);
  op->isDone = true;
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"flag@4", "op@5", "none@5"}));

  int ticks = 0;
  engine::RoutineHandle forever = host->StartCoroutine(Forever(&ticks));
  auto follower = [&]() -> engine::Routine {
    co_await engine::WaitRoutine(forever);
    log.push_back(Stamp("followed"));
  };
  host->StartCoroutine(follower());
  Frames(2);
  // A stopped routine counts as finished for whoever waits on it, so the follower goes on in the
  // next frame, 8, instead of waiting for good.
  host->StopCoroutine(forever);
  EXPECT_FALSE(host->IsRunning(forever));
  Frames(1);
  EXPECT_EQ(log.back(), "followed@8");
  EXPECT_EQ(ticks, 3);  // at once, then frames 6 and 7
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostStopsItsRoutines) {
  int ticks = 0;
  engine::RoutineHandle h = host->StartCoroutine(Forever(&ticks));
  Frames(2);
  EXPECT_EQ(ticks, 3);
  object->SetActive(false);
  EXPECT_FALSE(host->IsRunning(h));
  object->SetActive(true);  // does not come back
  Frames(3);
  EXPECT_EQ(ticks, 3);

  host->StartCoroutine(Forever(&ticks));
  EXPECT_EQ(ticks, 4);
  rt().Destroy(object);  // the object lives to the end of this frame: one more tick
  Frames(3);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(rt().RoutineCount(), 0u);
}

TEST_F(RoutineTest, AtMostOneResumptionPerFrameAndRoutinesThatStopThemselves) {
  int count = 0;
  // The condition is true at once, yet the wait still gives up the frame: count is 1 at the start,
  // 2 after frame 1 and 3 in frame 2. There the routine stops itself while its body is running,
  // and it still has to reach the co_await without harm.
  auto selfStopping = [&]() -> engine::Routine {
    for (;;) {
      ++count;
      if (count == 3) object->SetActive(false);  // stops this very routine
      co_await engine::WaitUntil([] { return true; });
    }
  };
  host->StartCoroutine(selfStopping());
  Frames(5);
  EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, DelayedCallsRunOnceAfterTheirTimeUnlessTheHostIsGone) {
  int calls = 0;
  // 0.5 s is 15 frames: after 14 nothing has run, and the 15th makes the call.
  host->Invoke([&] { ++calls; }, 0.5f);
  Frames(14);
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(30);
  EXPECT_EQ(calls, 1);
  // Due after three frames, but the object is gone at the end of the first.
  host->Invoke([&] { ++calls; }, 0.1f);
  rt().Destroy(object);
  Frames(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, AnObjectDestroyedAtOnceEndsItsRoutinesAndCallsThereAndThen) {
  // Another object's routine waits for this one's; a nested routine destroys its own object.
  auto* other = engine::GameObject::Create("Other")->AddComponent<Host>();
  int ticks = 0, calls = 0;
  engine::RoutineHandle h = host->StartCoroutine(Forever(&ticks));
  auto waiter = [&]() -> engine::Routine {
    co_await engine::WaitRoutine(h);
    log.push_back(Stamp("waiter"));
  };
  other->StartCoroutine(waiter());
  host->Invoke([&] { ++calls; }, 0.1f);
  Frames(1);
  rt().DestroyImmediate(object);
  // The host went with its object, so the question about h is put to the other component.
  EXPECT_FALSE(other->IsRunning(h));
  Frames(10);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"waiter@2"}));

  auto* doomed = engine::GameObject::Create("Doomed");
  auto* self = doomed->AddComponent<Host>();
  auto inner = [&]() -> engine::Routine {
    co_await engine::WaitFrame();
    // Destroys the owner of the routine that is running this line. The outer routine waiting for
    // it belongs to the same object and must end too, so nothing is added to the log.
    rt().DestroyImmediate(doomed);
  };
  auto outer = [&]() -> engine::Routine {
    co_await inner();
    log.push_back("outer went on");
  };
  self->StartCoroutine(outer());
  Frames(3);
  EXPECT_EQ(log.size(), 1u);  // the outer routine of a gone object never goes on
  EXPECT_EQ(rt().RoutineCount(), 0u);
}
