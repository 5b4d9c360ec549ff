// How long a player waits: from the launch to a drawn lobby (packs read from disk, windows
// made, the loading bar run out), and from the new-game click to a playable world; and the
// window pass's share of a frame with every world window registered and five of them open.
// Frames are stepped as fast as they go; "game_s" is the game time the loading bar takes,
// which a real window spends drawing frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/ComponentTypes.h"
#include "game/GameBoot.h"
#include "game/GameEngine.h"
#include "game/Launcher.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/ui/UiPass.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::Debug::SetEcho(false, false);
  engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
  RegisterGameComponents();
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "scene_flow_bench: %s; build the packs first\n", why.c_str());
  std::exit(1);
}

// Steps frames until the current scene is ready; the frames it took.
int StepUntilReady() {
  int frames = 0;
  engine::Runtime& rt = engine::Runtime::Get();
  while (!GameEngine::Instance()->SceneReady()) {
    if (++frames > 100000) Fail("a loading never ended");
    engine::Input::BeginFrame();
    rt.Step(kDt);
  }
  return frames;
}

void LaunchToDrawnLobby(benchmark::State& state) {
  Setup();
  int frames = 0;
  engine::UiDrawList list;
  for (auto _ : state) {
    engine::Runtime::Reset();
    engine::AssetPacks::Reset();  // a launch reads its packs from disk
    Launcher::Launch();
    frames = StepUntilReady();
    engine::UiPass::Run(&list, nullptr);  // the lobby's first drawing
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["frames"] = frames;
  state.counters["game_s"] = frames * kDt;
  engine::Runtime::Reset();
}

void NewGameToPlayableWorld(benchmark::State& state) {
  Setup();
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::Runtime::Reset();
    engine::AssetPacks::Reset();  // the world's packs are read from disk after the click
    std::string error;
    if (!GameBoot::ToLobby(kDt, error)) Fail(error);
    state.ResumeTiming();
    PlayerInfo::Instance()->StartGame("");  // the lobby's "Play"
    frames = StepUntilReady();
  }
  state.counters["frames"] = frames;
  state.counters["game_s"] = frames * kDt;
  engine::Runtime::Reset();
}

void WindowPassWithFiveWorldWindowsOpen(benchmark::State& state) {
  Setup();
  engine::Runtime::Reset();
  std::string error;
  int loadingFrames = 0;
  if (!GameBoot::StartWorld("", kDt, loadingFrames, error)) Fail(error);
  GUIController* gui = GUIController::Instance();
  gui->OpenWindow(WindowKey::Shop);
  gui->OpenWindow(WindowKey::Menu);
  if (gui->OpenKeysInDrawingOrder().size() != 5) Fail("five windows did not open");
  engine::UiDrawList list;
  std::vector<engine::UiHitTarget> hits;
  for (auto _ : state) {
    engine::UiPass::Run(&list, &hits);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["draws"] = static_cast<double>(list.commands.size());
  state.counters["hit_targets"] = static_cast<double>(hits.size());
  engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(LaunchToDrawnLobby)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(NewGameToPlayableWorld)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(WindowPassWithFiveWorldWindowsOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
