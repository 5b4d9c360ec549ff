// The interface's share of a frame: laying out every open window and listing what it draws,
// and the world's question "is the pointer over a widget", over a screenful of windows.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPass.h"

namespace {

// `windows` windows of a panel with a column of `rows` rows, each a button with a label and
// a price: about what the HUD, the in-game bar and a list window hold together.
void BuildWindows(int windows, int rows) {
  for (int w = 0; w < windows; ++w) {
    engine::GameObject* root = engine::GameObject::Create("Window" + std::to_string(w));
    root->AddComponent<engine::Canvas>()->sortingOrder = 100 * (w + 1);
    engine::GameObject* panel = engine::GameObject::Create("Panel", root);
    auto* prt = panel->AddComponent<engine::RectTransform>();
    prt->sizeDelta = {300, 600};
    prt->anchoredPosition = {static_cast<float>(w * 40 - 300), 0};
    panel->AddComponent<engine::Image>();
    panel->AddComponent<engine::LayoutGroup>()->spacing = {0, 4};
    for (int r = 0; r < rows; ++r) {
      engine::GameObject* row = engine::GameObject::Create("Row" + std::to_string(r), panel);
      row->AddComponent<engine::RectTransform>()->sizeDelta = {280, 30};
      row->AddComponent<engine::Image>();
      row->AddComponent<engine::Button>();
      for (const char* name : {"Name", "Price"}) {
        engine::GameObject* label = engine::GameObject::Create(name, row);
        auto* lrt = label->AddComponent<engine::RectTransform>();
        lrt->anchorMin = {0, 0};
        lrt->anchorMax = {1, 1};
        lrt->sizeDelta = {-10, 0};
        auto* text = label->AddComponent<engine::Text>();
        text->text = std::string(name) + " " + std::to_string(r * 125);
        text->alignment = name[0] == 'N' ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
      }
    }
  }
}

void LayoutAndDrawList(benchmark::State& state) {
  engine::Runtime::Reset();
  BuildWindows(static_cast<int>(state.range(0)), 20);
  engine::UiDrawList list;
  std::vector<engine::UiHitTarget> hits;
  for (auto _ : state) {
    engine::UiPass::Run(&list, &hits);
    benchmark::DoNotOptimize(list.commands.data());
  }
  state.counters["draws"] = static_cast<double>(list.commands.size());
  engine::Runtime::Reset();
}
BENCHMARK(LayoutAndDrawList)->Arg(1)->Arg(5)->Arg(10);

void PointerOverWidget(benchmark::State& state) {
  engine::Runtime::Reset();
  BuildWindows(5, 20);
  float x = 0;
  for (auto _ : state) {
    x = x > 1280 ? 0 : x + 7;
    benchmark::DoNotOptimize(engine::EventSystem::IsPointerOverGameObject({x, 360}));
  }
  engine::Runtime::Reset();
}
BENCHMARK(PointerOverWidget);

}  // namespace

BENCHMARK_MAIN();
