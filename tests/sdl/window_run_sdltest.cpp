// The window run against the headless one: drawing a frame must not change the game, so the
// same seed gives the same world either way. Also the performance overlay's toggle and its
// figures.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/ComponentTypes.h"
#include "game/GameBoot.h"
#include "game/WorldSummary.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/sdl/FrameStats.h"
#include "engine/sdl/SdlBackend.h"
#include "support/BuiltPacks.h"
#include "support/EngineTest.h"

namespace {

// 240 frames of 1/30 s are 8 seconds of game time in both runs.
constexpr int kFrames = 240;
constexpr float kDt = 1.0f / 30.0f;

class WindowRunTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Plain software drawing to the window: no GL driver is loaded behind the window's pixels.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    built_packs::UseBuiltData();
    static bool registered = false;
    if (!registered) RegisterGameComponents();
    registered = true;
  }

  // Starts a world from the same state each time: the runtime and packs are reset and the random
  // numbers seeded before StartWorld, so that anything drawn while loading repeats too. It returns
  // a value, which rules out ASSERT_TRUE, so a failed start is recorded and the test goes on.
  static nlohmann::json NewWorld() {
    engine::Runtime::Reset();
    engine::AssetPacks::Reset();
    engine::Random::InitState(11);
    std::string error;
    int loadingFrames = 0;
    EXPECT_TRUE(GameBoot::StartWorld("", kDt, loadingFrames, error)) << error;
    return WorldSummary::Report();
  }
};

TEST_F(WindowRunTest, DrawingChangesNothingInTheWorld) {
  NewWorld();
  for (int i = 0; i < kFrames; ++i) engine::Runtime::Get().Step(kDt);
  nlohmann::json headless = WorldSummary::Report();

  engine::SdlOptions options;
  options.width = 640;
  options.height = 360;
  options.frames = kFrames;
  options.dt = kDt;
  options.audio = false;
  options.softwareRenderer = true;
  ASSERT_TRUE(engine::SdlBackend::Open(options));
  engine::SdlBackend::ShowStats(true);  // the overlay too is only drawing
  NewWorld();
  // The window must run exactly as many steps as the loop above, or the two reports would describe
  // different moments.
  EXPECT_EQ(engine::SdlBackend::Run(), kFrames);
  // The report has to be taken before the reset below discards the world.
  nlohmann::json windowed = WorldSummary::Report();
  engine::Runtime::Reset();
  engine::SdlBackend::Close();

  // Guards against two worlds that never ran comparing equal.
  EXPECT_GT(headless["frames"].get<int>(), 0);
  EXPECT_EQ(windowed, headless);
}

TEST_F(WindowRunTest, F3TogglesTheOverlayWhichStartsOff) {
  engine::SdlOptions options;
  options.width = 320;
  options.height = 200;
  options.frames = 1;
  options.dt = kDt;
  options.audio = false;
  options.softwareRenderer = true;
  ASSERT_TRUE(engine::SdlBackend::Open(options));
  engine::SdlBackend::ShowStats(false);
  // With options.frames = 1 each Run takes one frame, enough to handle the key pushed before it.
  // The first press turns the overlay on, the second off.
  for (bool expected : {true, false}) {
    // The braces zero the fields not set below, so the press doesn't count as a key repeat.
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F3;
    press.key.keysym.scancode = SDL_SCANCODE_F3;
    SDL_PushEvent(&press);
    engine::SdlBackend::Run();
    EXPECT_EQ(engine::SdlBackend::StatsShown(), expected);
  }
  engine::Runtime::Reset();
  engine::SdlBackend::Close();
}

TEST(FrameStats, AveragesEachSecondAndNamesEveryPart) {
  engine::FrameStats stats;
  stats.SetActorCounter([] { return 1234; });
  bool published = false;
  // Figures are published once a second has been gathered: 40 * 0.025 s = 1 s. The bound on i
  // keeps the loop finite if that never happens.
  for (int i = 0; i < 40 && !published; ++i) {
    stats.Add(engine::FrameStats::Phase::Simulation, 0.004);
    stats.Add(engine::FrameStats::Phase::Interface, 0.001);
    stats.Add(engine::FrameStats::Phase::Drawing, 0.020);
    published = stats.EndFrame(0.025);
  }
  ASSERT_TRUE(published);  // after 40 frames of 25 ms
  const engine::FrameStats::Figures& f = stats.Last();
  EXPECT_NEAR(f.fps, 40, 0.01);
  EXPECT_NEAR(f.frameMs, 25, 0.01);
  // phaseMs is indexed in the order simulation, interface, drawing, and holds the average per
  // frame, not the sum over the second.
  EXPECT_NEAR(f.phaseMs[0], 4, 0.01);
  EXPECT_NEAR(f.phaseMs[2], 20, 0.01);
  EXPECT_EQ(engine::FrameStats::Format(f),
            "40.0 fps  25.0 ms  simulation 4.0 ms  interface 1.0 ms  drawing 20.0 ms  actors 1234");
  // The next second starts from nothing.
  EXPECT_FALSE(stats.EndFrame(0.5));
  // Two halves fill the next second. No phase time was added in it, so a simulation figure above
  // zero would be left over from the one before.
  EXPECT_TRUE(stats.EndFrame(0.5));
  EXPECT_NEAR(stats.Last().phaseMs[0], 0, 1e-9);
}

TEST(FrameStats, TotalsCoverEveryFrameSinceTheirReset) {
  engine::FrameStats stats;
  // A heavy frame that would show if it leaked into the totals: drawing would average (0.5 + 0.6)
  // / 61, about 18 ms, instead of 10.
  stats.Add(engine::FrameStats::Phase::Drawing, 0.5);
  stats.EndFrame(0.9);
  stats.ResetTotals();  // the frame before is not counted
  for (int i = 0; i < 60; ++i) {  // across the second's publication
    stats.Add(engine::FrameStats::Phase::Simulation, 0.002);
    stats.Add(engine::FrameStats::Phase::Drawing, 0.010);
    stats.EndFrame(0.020);
  }
  engine::FrameStats::Figures f = stats.Totals();
  // 60 frames in 60 * 0.020 = 1.2 s make 50 a second, so publishing a second's figures on the way
  // must not clear the totals.
  EXPECT_NEAR(f.fps, 50, 0.01);
  EXPECT_NEAR(f.frameMs, 20, 0.01);
  EXPECT_NEAR(f.phaseMs[0], 2, 0.01);
  EXPECT_NEAR(f.phaseMs[1], 0, 1e-9);
  EXPECT_NEAR(f.phaseMs[2], 10, 0.01);
  stats.ResetTotals();
  // With no frames counted the rate is 0, not a division by zero time.
  EXPECT_EQ(stats.Totals().fps, 0);
}

}  // namespace
