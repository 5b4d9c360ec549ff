// The grid work that a crowd of zombies puts on a frame: steps toward the centre or toward a
// watcher, the actor pass over every live actor, and a nuclear-sized area hit. Each also
// counts heap allocations: once warm, none of them should make any.
#include <benchmark/benchmark.h>

#include "HeapCounter.h"

#include <cstdlib>
#include <vector>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "world/WorldManager.h"

namespace {

// An actor whose kind and footprint the benchmark sets.
class BenchActor : public engine::ComponentT<BenchActor, GameActor> {
 public:
  void Set(::ActorType type, int hitPoints) {
    actorType = type;
    hp = hitPoints;
    curHP = hitPoints;
    destroyTime = 0;
  }
  void MyUpdate() override { ++updates; }
  int updates = 0;
};

struct Crowd {
  WorldManager* world = nullptr;
  BenchActor* centre = nullptr;
  std::vector<BenchActor*> zombies;
  std::vector<BenchActor*> defenders;
};

// A Command Center, a ring of defenders at ring 8 and `count` zombies scattered on the outer
// rings (they may share tiles, as spawned zombies do).
Crowd MakeCrowd(int count) {
  engine::Runtime::Reset();
  engine::Random::InitState(7);
  Crowd c;
  c.world = engine::GameObject::Create("World")->AddComponent<WorldManager>();
  auto make = [&](ActorType type, int x, int y) {
    auto* a = engine::GameObject::Create("a")->AddComponent<BenchActor>();
    a->Set(type, 1000000);
    a->transform().SetPosition(c.world->GetCenterPosition(x, y));
    c.world->AddActor(a, true);
    return a;
  };
  c.centre = make(ActorType::Player, 50, 50);
  for (int i = -8; i <= 8; i += 4) {
    c.defenders.push_back(make(ActorType::Player, 50 + i, 42));
    c.defenders.push_back(make(ActorType::Player, 50 + i, 58));
  }
  for (int i = 0; i < count; ++i) {
    int x = 0, y = 0;
    do {
      x = engine::Random::Range(0, 100);
      y = engine::Random::Range(0, 100);
    } while (std::max(std::abs(x - 50), std::abs(y - 50)) < 20);
    c.zombies.push_back(make(ActorType::Enemy, x, y));
  }
  return c;
}

// One arrival of every zombie at its tile centre: a step toward a watcher, else inward.
void ZombieSteps(benchmark::State& state) {
  Crowd c = MakeCrowd(static_cast<int>(state.range(0)));
  engine::Vector3 target;
  auto arrive = [&] {
    for (BenchActor* z : c.zombies) {
      if (c.world->FindTargetNeighbor(z, ActorType::Player, false)) continue;
      bool moved = c.world->FindNextPosition(z, ActorType::Player, 5, false, target) ||
                   c.world->TargetNextPosition(z, c.centre, target);
      benchmark::DoNotOptimize(moved);
    }
  };
  for (int i = 0; i < 3; ++i) arrive();  // the crowd settles and the tiles' lists warm up
  long long before = heap_counter::Allocations();
  for (auto _ : state) arrive();
  state.counters["ns_per_zombie"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(c.zombies.size()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs"] = static_cast<double>(heap_counter::Allocations() - before);
  engine::Runtime::Reset();
}
BENCHMARK(ZombieSteps)->Arg(20000)->Unit(benchmark::kMillisecond);

// The per-frame pass over every live actor.
void ActorPass(benchmark::State& state) {
  Crowd c = MakeCrowd(static_cast<int>(state.range(0)));
  ActorManager* mgr = ActorManager::Instance();
  for (BenchActor* z : c.zombies) mgr->activeActors.push_back(z);
  mgr->ActorUpdates();
  long long before = heap_counter::Allocations();
  for (auto _ : state) mgr->ActorUpdates();
  state.counters["ns_per_actor"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(c.zombies.size()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs"] = static_cast<double>(heap_counter::Allocations() - before);
  engine::Runtime::Reset();
}
BENCHMARK(ActorPass)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A nuclear strike's area (25 rings) over a crowd that survives it.
void NuclearArea(benchmark::State& state) {
  Crowd c = MakeCrowd(20000);
  c.world->AttackRange({0, 0, 0}, 25, ActorType::Enemy, 1);
  long long before = heap_counter::Allocations();
  for (auto _ : state) c.world->AttackRange({0, 0, 0}, 25, ActorType::Enemy, 1);
  state.counters["allocs"] = static_cast<double>(heap_counter::Allocations() - before);
  engine::Runtime::Reset();
}
BENCHMARK(NuclearArea)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
