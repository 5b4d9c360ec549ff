// The minimap's share of a frame in a running game with a crowd: looking at every actor to
// draw the zombies' density and the player's marks (every 0.2 s), and the frame's own redraw
// of the view's rectangle. At 30 frames per second a frame has 33 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "game/ComponentTypes.h"
#include "game/GameController.h"
#include "game/ScenarioFile.h"
#include "BenchWorld.h"
#include "ui/GUIController.h"
#include "ui/Minimap.h"

namespace {

// A new game with zombies on `count` free tiles away from the base.
Minimap* MapWithZombies(int count) {
  EnterNewBenchWorld(1);
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0, placed = 0; placed < count && i < 100 * 100; ++i) {
    int x = i % 100, y = i / 100;
    if (std::abs(x - 50) < 12 && std::abs(y - 50) < 12) continue;
    rows.push_back({{"template", "S_Zombie_" + std::to_string(1 + placed % 40)}, {"tileX", x}, {"tileY", y}});
    ++placed;
  }
  std::string error;
  if (!ScenarioFile::PlaceScenario(rows, error)) {
    std::fprintf(stderr, "minimap_bench: %s\n", error.c_str());
    std::exit(1);
  }
  WindowBase* bar = GUIController::Instance()->GetWindow(WindowKey::InGame);
  Minimap* map = bar ? bar->gameObject()->GetComponent<Minimap>() : nullptr;
  engine::Runtime::Get().Step(1.0f / 30.0f);  // shown, its geometry known
  if (!map || !map->Visible()) {
    std::fprintf(stderr, "minimap_bench: the world shows no minimap\n");
    std::exit(1);
  }
  return map;
}

void MinimapLooksAtActors(benchmark::State& state) {
  Minimap* map = MapWithZombies(static_cast<int>(state.range(0)));
  for (auto _ : state) map->Redraw(true);
  state.counters["marks"] = static_cast<double>(map->Marks().size());
}

void MinimapFrame(benchmark::State& state) {
  Minimap* map = MapWithZombies(static_cast<int>(state.range(0)));
  map->Redraw(true);
  for (auto _ : state) map->Redraw(false);
  state.counters["marks"] = static_cast<double>(map->Marks().size());
}

}  // namespace

BENCHMARK(MinimapLooksAtActors)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(MinimapFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);
int main(int argc, char** argv) {
  engine::Debug::SetEcho(false, false);
  engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
  RegisterGameComponents();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
