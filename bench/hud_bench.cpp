// The in-world interface's share of a frame: every hit-point bar following its actor, then
// the interface laid out and listed for drawing, with the in-game bar, the HUD and the bars
// open as in a game. At 30 frames per second a frame has 33 ms; the aim is under a tenth.
#include <benchmark/benchmark.h>

#include <string>

#include "actors/GameActor.h"
#include "game/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/Camera.h"
#include "engine/Runtime.h"
#include "engine/ui/UiPass.h"
#include "ui/GUIController.h"
#include "ui/WindowCatalog.h"
#include "ui/Window_HUDBar.h"

namespace {

void OpenGameWindows() {
  engine::Runtime::Reset();
  static bool ready = false;
  if (!ready) {
    RegisterGameComponents();
    engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
    engine::AssetPacks::SetFolder("/AssetBundles/Linux/");
    engine::AssetPacks::Initialize();
    engine::AssetPacks::LoadPackNow("gui");
    ready = true;
  }
  for (WindowKey key : {WindowKey::InGame, WindowKey::HUD, WindowKey::HUDBar}) WindowCatalog::Register(key, true);
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = 7;
}

// Bars for `count` actors spread over 50 x 25 world units around the base, half of them hurt.
Window_HUDBar* BarsFor(int count) {
  OpenGameWindows();
  auto* bars = GUIController::Instance()->GetWindow<Window_HUDBar>(WindowKey::HUDBar);
  for (int i = 0; i < count; ++i) {
    auto* actor = engine::GameObject::Create("actor")->AddComponent<GameActor>();
    actor->transform().SetPosition({static_cast<float>(i % 100 - 50) * 0.5f, 0, static_cast<float>(i / 100 - 25) * 0.5f});
    actor->CurrHP(i % 2);
    bars->AddHPBar(actor);
  }
  return bars;
}

void HpBarsFrame(benchmark::State& state) {
  Window_HUDBar* bars = BarsFor(static_cast<int>(state.range(0)));
  engine::UiDrawList list;
  std::vector<engine::UiHitTarget> hits;
  for (auto _ : state) {
    bars->PlaceBars();
    engine::UiPass::Run(&list, &hits);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["bars"] = static_cast<double>(bars->Bars().size());
  state.counters["draws"] = static_cast<double>(list.commands.size());
  engine::Runtime::Reset();
}

// Only the bars following their actors, without the interface pass.
void HpBarsPlacing(benchmark::State& state) {
  Window_HUDBar* bars = BarsFor(static_cast<int>(state.range(0)));
  for (auto _ : state) bars->PlaceBars();
  engine::Runtime::Reset();
}

}  // namespace

BENCHMARK(HpBarsPlacing)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(HpBarsFrame)->Arg(0)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
