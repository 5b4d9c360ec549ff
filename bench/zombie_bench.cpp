// Frames of a big wave: 20,000 zombies walking tile by tile on the Command Center (and
// waiting at its walls once they are there) and a ring of defenders searching and aiming,
// all driven by the actor pass. Reports the cost per actor and the heap allocations made
// once warm (there should be none).
#include <benchmark/benchmark.h>

#include "HeapCounter.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "actors/ActorManager.h"
#include "actors/GamePawn.h"
#include "actors/Zombie.h"
#include "game/ComponentTypes.h"
#include "game/GameController.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "campaign/ZombieFactory.h"
#include "world/WorldManager.h"

namespace {

// Template values that the benchmark sets by hand (no packs are loaded).
template <typename Base>
class Tuned : public engine::ComponentT<Tuned<Base>, Base> {
 public:
  void Set(ActorType type, int hitPoints, float walkSpeed, int power) {
    this->actorType = type;
    this->hp = hitPoints;
    this->speed = walkSpeed;
    this->attackPower = power;
    this->AimDelay = 0.8f;
  }
};

struct Wave {
  ActorManager* mgr = nullptr;
  size_t actors = 0;
};

Wave MakeWave(int zombies) {
  engine::Runtime::Reset();
  engine::Debug::SetEcho(false, false);
  engine::Random::InitState(11);
  auto* world = engine::GameObject::Create("World")->AddComponent<WorldManager>();
  auto* game = engine::GameObject::Create("Game")->AddComponent<GameController>();
  Wave w;
  w.mgr = ActorManager::Instance();
  auto place = [&](auto* actor, int x, int y) {
    actor->transform().SetPosition(world->GetCenterPosition(x, y));
    actor->Init(1, 0);
    w.mgr->activeActors.push_back(actor);
  };
  auto* cc = engine::GameObject::Create("CC")->AddComponent<Tuned<GamePawn>>();
  cc->Set(ActorType::Player, 1 << 30, 0, 0);
  game->commandCenter = cc;
  place(cc, 50, 50);
  for (int i = -12; i <= 12; i += 3) {
    for (int y : {38, 62}) {
      auto* d = engine::GameObject::Create("Defender")->AddComponent<Tuned<GamePawn>>();
      d->Set(ActorType::Player, 1 << 30, 0, 1);
      place(d, 50 + i, y);
    }
  }
  for (int i = 0; i < zombies; ++i) {
    int x = 0, y = 0;
    do {
      x = engine::Random::Range(0, 100);
      y = engine::Random::Range(0, 100);
    } while (std::max(std::abs(x - 50), std::abs(y - 50)) < 15);
    auto* z = engine::GameObject::Create("Zombie")->AddComponent<Tuned<Zombie>>();
    z->Set(ActorType::Enemy, 1 << 20, engine::Random::Range(0.3f, 0.9f), 10);
    place(z, x, y);
  }
  w.actors = w.mgr->activeActors.size();
  return w;
}

void ZombieWaveFrame(benchmark::State& state) {
  Wave w = MakeWave(static_cast<int>(state.range(0)));
  engine::Runtime::Get().Step(1.0f / 30.0f);  // the frame time every update reads
  // Warm: 100 s of play, by which the tiles' lists have grown to the crowd.
  for (int i = 0; i < 3000; ++i) w.mgr->ActorUpdates();
  long long before = heap_counter::Allocations();
  for (auto _ : state) w.mgr->ActorUpdates();
  state.counters["ns_per_actor"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(w.actors),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      static_cast<double>(heap_counter::Allocations() - before) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  engine::Runtime::Reset();
}
BENCHMARK(ZombieWaveFrame)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same wave made from the game's packs: every kind, with its sprite animations advancing
// and firing their events, through the actor pool as the wave spawner makes them.
void ZombieWaveFromPacks(benchmark::State& state) {
  engine::Runtime::Reset();
  engine::Debug::SetEcho(false, false);
  engine::Random::InitState(11);
  engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
  RegisterGameComponents();
  engine::AssetPacks::Reset();
  engine::AssetPacks::SetFolder("/AssetBundles/Linux/");
  engine::AssetPacks::Initialize();
  engine::AssetPacks::LoadPackNow("sactors");
  engine::AssetPacks::LoadPackNow("effects");
  for (int n = 1; engine::AssetPacks::LoadPackNow("zombies/zombie" + std::to_string(n)); ++n) {
  }
  auto* world = engine::GameObject::Create("World")->AddComponent<WorldManager>();
  auto* game = engine::GameObject::Create("Game")->AddComponent<GameController>();
  ActorManager* mgr = ActorManager::Instance();
  auto take = [&](const std::string& asset, int x, int y) {
    engine::GameObject* o = mgr->ActiveActor("sactors", asset, world->GetCenterPosition(x, y), {});
    GameActor* a = o ? o->GetComponent<GameActor>() : nullptr;
    if (a) a->Init(1, 0);
    return a;
  };
  game->commandCenter = take("S_CommandCenter", 50, 50);
  for (int i = 0; i < state.range(0); ++i) {
    int x = 0, y = 0;
    do {
      x = engine::Random::Range(0, 100);
      y = engine::Random::Range(0, 100);
    } while (std::max(std::abs(x - 50), std::abs(y - 50)) < 15);
    take(ZombieFactory::ZombieName(1 + i % ZombieFactory::kZombieKinds), x, y);
  }
  if (mgr->activeActors.size() < static_cast<size_t>(state.range(0))) {
    state.SkipWithError("the sactors pack is missing: build the packs target first");
    return;
  }
  engine::Runtime::Get().Step(1.0f / 30.0f);
  for (int i = 0; i < 3000; ++i) mgr->ActorUpdates();
  long long before = heap_counter::Allocations();
  for (auto _ : state) mgr->ActorUpdates();
  state.counters["ns_per_actor"] = benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(mgr->activeActors.size()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_frame"] =
      static_cast<double>(heap_counter::Allocations() - before) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
  engine::Runtime::Reset();
  engine::AssetPacks::Reset();
}
BENCHMARK(ZombieWaveFromPacks)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
