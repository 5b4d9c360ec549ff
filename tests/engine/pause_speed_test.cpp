// A paused game stands still while the interface runs on, and a faster game is the same game:
// the world's updates, routine waits (of frames, seconds and conditions) and delayed calls wait
// out a pause while those of components that run while paused go on, on a clock of their own;
// a drawn frame at speed N is N steps of the same dt, with the frame's input new only in the
// first; a slow window's frames give up steps before they drop under 30 fps.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/SpeedGovernor.h"
#include "support/EngineTest.h"

namespace {

// A component of the world, or (pausable = false) of the interface.
class Ticker : public engine::ComponentT<Ticker> {
 public:
  explicit Ticker(bool interface = false) {
    wantsUpdate = true;
    runsWhilePaused = interface;
  }
  int updates = 0;
  int presses = 0;
  std::vector<std::string> log;

  engine::Routine Waits() {
    co_await engine::WaitFrame();
    log.push_back("frame@" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitSeconds(1.0f);
    log.push_back("1s@" + std::to_string(engine::Time::frameCount()));
    co_await engine::WaitUntil([this] { return updates >= 40; });
    log.push_back("until@" + std::to_string(engine::Time::frameCount()));
  }

 protected:
  void Update() override {
    ++updates;
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) ++presses;
  }
};

class PauseSpeedTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Input::Reset();
    world = engine::GameObject::Create("World")->AddComponent<Ticker>(false);
    ui = engine::GameObject::Create("Interface")->AddComponent<Ticker>(true);
  }
  void TearDown() override {
    engine::Input::Reset();
    EngineTest::TearDown();
  }
  Ticker* world = nullptr;
  Ticker* ui = nullptr;
};

}  // namespace

TEST_F(PauseSpeedTest, PausedTheWorldWaitsAndTheInterfaceGoesOnOnItsOwnClock) {
  world->StartCoroutine(world->Waits());
  ui->StartCoroutine(ui->Waits());
  int worldCalls = 0, uiCalls = 0;
  world->Invoke([&worldCalls] { ++worldCalls; }, 0.5f);
  ui->Invoke([&uiCalls] { ++uiCalls; }, 0.5f);
  rt().SetPaused(true);
  EXPECT_FALSE(rt().StepPaused()) << "a pause begins with the next step";
  Frames(600);
  EXPECT_EQ(world->updates, 0);
  EXPECT_TRUE(world->log.empty()) << "not even a wait of one frame ends while paused";
  EXPECT_EQ(worldCalls, 0);
  EXPECT_DOUBLE_EQ(rt().time(), 0.0);
  EXPECT_EQ(ui->updates, 600);
  EXPECT_EQ(ui->log, (std::vector<std::string>{"frame@1", "1s@31", "until@40"}));
  EXPECT_EQ(uiCalls, 1);
  EXPECT_NEAR(rt().interfaceTime(), 20.0, 1e-4);

  // Running again, the world goes on exactly as if the pause had not been.
  rt().SetPaused(false);
  Frames(45);
  EXPECT_EQ(world->log, (std::vector<std::string>{"frame@601", "1s@631", "until@640"}));
  EXPECT_EQ(worldCalls, 1);
  EXPECT_NEAR(rt().time(), 1.5, 1e-4);
}

TEST_F(PauseSpeedTest, ARoutineStartedWhilePausedRunsToItsFirstWaitAndThenWaits) {
  rt().SetPaused(true);
  Frames(1);
  world->StartCoroutine(world->Waits());
  Frames(100);
  EXPECT_TRUE(world->log.empty());
  rt().SetPaused(false);
  Frames(1);
  EXPECT_EQ(world->log, (std::vector<std::string>{"frame@102"}));
}

TEST_F(PauseSpeedTest, ADrawnFrameAtSpeedNIsNStepsOfTheSameDtAndItsInputCountsOnce) {
  struct Case {
    int speed, limit, steps;
  };
  for (Case c : {Case{1, 3, 1}, Case{2, 3, 2}, Case{3, 3, 3}, Case{3, 2, 2}, Case{3, 1, 1}, Case{9, 3, 3}, Case{0, 3, 1}}) {
    SetUp();
    rt().SetSpeed(c.speed);
    rt().SetStepLimit(c.limit);
    engine::Input::BeginFrame();
    engine::Input::SetKey(engine::KeyCode::P, true);
    EXPECT_EQ(rt().StepFrame(0.05f), c.steps) << "speed " << c.speed << " limit " << c.limit;
    EXPECT_EQ(rt().frameCount(), c.steps);
    EXPECT_NEAR(rt().time(), 0.05 * c.steps, 1e-6) << "never a larger step";
    EXPECT_FLOAT_EQ(rt().deltaTime(), 0.05f);
    EXPECT_EQ(world->updates, c.steps);
    EXPECT_EQ(ui->presses, 1) << "a key pressed in a frame is pressed in its first step only";
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::P)) << "and still held after it";
    TearDown();
  }
}

TEST_F(PauseSpeedTest, PausedAFrameRunsOneStepAndAPauseInAFrameEndsItsSteps) {
  rt().SetSpeed(3);
  rt().SetPaused(true);
  EXPECT_EQ(rt().StepFrame(0.05f), 1);
  rt().SetPaused(false);
  EXPECT_EQ(rt().StepFrame(0.05f), 3);
  // The interface pauses in the first step of a frame: the frame's other steps do not run.
  struct Pauser : engine::ComponentT<Pauser> {
    Pauser() {
      wantsUpdate = true;
      runsWhilePaused = true;
    }
    void Update() override { engine::Runtime::Get().SetPaused(true); }
  };
  engine::GameObject::Create("Pauser")->AddComponent<Pauser>();
  int before = world->updates;
  EXPECT_EQ(rt().StepFrame(0.05f), 1);
  EXPECT_EQ(world->updates, before + 1) << "the step in which the pause came ran whole";
}

TEST(SpeedGovernor, GivesUpStepsBeforeThirtyFramesASecondAndTakesThemBackOnceThereIsRoom) {
  engine::SpeedGovernor governor(3);
  // Three steps of 12 ms and 8 ms of drawing: 44 ms a frame is too slow; one step less.
  int limit = 3;
  for (int i = 0; i < 5 && limit == 3; ++i) limit = governor.FrameDone(3, 0.036, 0.044);
  EXPECT_EQ(limit, 2);
  // At two steps, 28 ms frames: within 30 fps, but no room for a third step; it stays at two.
  for (int i = 0; i < 200; ++i) limit = governor.FrameDone(2, 0.024, 0.028);
  EXPECT_EQ(limit, 2);
  // Still slower than 30 fps at two steps: down to one, and never below.
  for (int i = 0; i < 20; ++i) limit = governor.FrameDone(std::min(limit, 3), 0.060 * std::min(limit, 3) / 2, 0.070);
  EXPECT_EQ(limit, 1);
  // Lighter frames (4 ms a step): a step comes back only after a while of room, then the next.
  int frames = 0;
  while (limit < 3 && frames < 1000) {
    limit = governor.FrameDone(limit, 0.004 * limit, 0.004 * limit + 0.006);
    ++frames;
  }
  EXPECT_EQ(limit, 3);
  EXPECT_GE(frames, 2 * 45) << "a short lull does not bring the speed back";
  // A frame that ran fewer steps than allowed (the player chose x1) says nothing of more.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(governor.FrameDone(1, 0.004, 0.010), 3);
}

TEST(SpeedGovernor, KeepsTheSpeedWhenTheDrawingAloneIsSlow) {
  engine::SpeedGovernor governor(3);
  // 40 ms frames of which the three steps take 1.5 ms: fewer steps would not bring 30 fps.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(governor.FrameDone(3, 0.0015, 0.040), 3);
}
