// Template instantiation, routine scheduling and removal: the engine work that pooling, timed
// routines and dying objects put on every frame.
#include <benchmark/benchmark.h>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace {

class Part : public engine::ComponentT<Part> {
 public:
  engine::GameObject* link = nullptr;
  float values[8] = {};
};

std::unique_ptr<engine::GameObject> MakeTemplate(int children) {
  auto root = engine::GameObject::CreateTemplate("Unit");
  root->AddComponent<Part>();
  for (int i = 0; i < children; ++i) {
    auto* child = root->AdoptChild(engine::GameObject::CreateTemplate("Part" + std::to_string(i)));
    child->AddComponent<Part>()->link = root.get();
  }
  return root;
}

void InstantiateTemplate(benchmark::State& state) {
  engine::Runtime::Reset();
  auto tmpl = MakeTemplate(static_cast<int>(state.range(0)));
  std::vector<engine::GameObject*> made;
  for (auto _ : state) {
    made.push_back(engine::Runtime::Get().Instantiate(*tmpl));
    if (made.size() == 1000) {
      state.PauseTiming();
      for (auto* o : made) engine::Runtime::Get().DestroyImmediate(o);
      made.clear();
      state.ResumeTiming();
    }
  }
  engine::Runtime::Reset();
}
BENCHMARK(InstantiateTemplate)->Arg(0)->Arg(4)->Arg(16);

class Host : public engine::ComponentT<Host> {};

engine::Routine Ticker(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::WaitSeconds(0.1f);
  }
}

// One frame with N routines waiting, about a third of them resuming.
void RoutineFrame(benchmark::State& state) {
  engine::Runtime::Reset();
  auto* o = engine::GameObject::Create("Host");
  auto* host = o->AddComponent<Host>();
  int ticks = 0;
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(Ticker(&ticks));
  for (auto _ : state) engine::Runtime::Get().Step(1.0f / 30.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::Runtime::Reset();
}
BENCHMARK(RoutineFrame)->Arg(100)->Arg(1000)->Arg(10000);

engine::Routine Waiting() {
  for (;;) co_await engine::WaitSeconds(1000);
}

// Objects going away, each with a delayed call and a routine pending, among a crowd of
// `crowd` others that have theirs: a removal must cost the same whatever the crowd, so that
// 500 of them in a frame cost about 500 times one. Reported per removal (items per second).
void DestroyAmongPending(benchmark::State& state) {
  const int victims = static_cast<int>(state.range(0)), crowd = static_cast<int>(state.range(1));
  engine::Runtime::Reset();
  engine::Runtime& rt = engine::Runtime::Get();
  auto pending = [](engine::GameObject* o) {
    auto* host = o->AddComponent<Host>();
    host->Invoke([] {}, 1000);
    host->StartCoroutine(Waiting());
  };
  for (int i = 0; i < crowd; ++i) pending(engine::GameObject::Create("Crowd"));
  std::vector<engine::GameObject*> doomed;
  for (auto _ : state) {
    state.PauseTiming();
    doomed.clear();
    for (int i = 0; i < victims; ++i) {
      doomed.push_back(engine::GameObject::Create("Victim"));
      pending(doomed.back());
    }
    state.ResumeTiming();
    for (engine::GameObject* o : doomed) rt.DestroyImmediate(o);
    state.PauseTiming();
    rt.Step(1.0f / 30.0f);  // the ended routines and dropped calls are swept
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * victims);
  engine::Runtime::Reset();
}
BENCHMARK(DestroyAmongPending)->Args({1, 20000})->Args({500, 20000})->Args({500, 0});

}  // namespace

BENCHMARK_MAIN();
