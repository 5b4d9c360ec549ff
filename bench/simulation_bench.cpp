// Whole simulation frames (effects, actors, spawner, sound) with 1,000, 5,000 and 20,000 live
// zombies marching on a defended base. Prints the cost per live actor per frame, how that
// cost grows from 1,000 to 20,000, the heap bytes per live zombie and the heap allocations
// per frame once the pools are warm.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "HeapCounter.h"
#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "core/ComponentTypes.h"
#include "core/DirectWorldStart.h"
#include "core/ScenarioFile.h"
#include "core/GameController.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "world/WorldManager.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;

// A tile on the edge of the map, spread around it.
engine::Vector3 EdgePosition(int i) {
  int side = i % 4;
  int along = engine::Random::Range(0, 100);
  int x = side == 0 ? 0 : side == 1 ? 99 : along;
  int y = side == 2 ? 0 : side == 3 ? 99 : along;
  return {(x - 50) * 0.5f, 0, (y - 50) * 0.5f};
}

int LiveZombies() {
  int n = 0;
  for (GameActor* a : ActorManager::Instance()->activeActors)
    if (a->ActorType() == ActorType::Enemy && a->CurrHP() > 0) ++n;
  return n;
}

struct Result {
  int live = 0;
  double nsPerActorFrame = 0;
  double bytesPerZombie = 0;
  double allocationsPerFrame = 0;
};

Result Run(int zombies) {
  engine::Runtime::Reset();
  engine::Random::InitState(7);
  if (!DirectWorldStart::NewGame()) {
    std::fprintf(stderr, "the world cannot be entered; build the packs first\n");
    std::exit(1);
  }
  // A defended base: a ring of marines around the Command Center.
  nlohmann::json defence = nlohmann::json::array();
  for (int i = 0; i < 24; ++i) {
    int x = 44 + (i % 12), y = i < 12 ? 44 : 56;
    defence.push_back({{"template", "S_Infantry"}, {"tileX", x}, {"tileY", y}});
  }
  std::string error;
  ScenarioFile::PlaceScenario(defence, error);

  long long bytesBefore = heap_counter::BytesInUse();
  ActorManager* pool = ActorManager::Instance();
  for (int i = 0; i < zombies; ++i) {
    std::string kind = "S_Zombie_" + std::to_string(1 + i % 44);
    engine::GameObject* o = pool->ActiveActor("sactors", kind, EdgePosition(i), engine::Quaternion::identity());
    if (GameActor* z = o ? o->GetComponent<GameActor>() : nullptr) {
      z->Init(1, 0);
      WorldManager::WorldMgr->AddActor(z, true);
    }
  }
  Result r;
  r.bytesPerZombie = static_cast<double>(heap_counter::BytesInUse() - bytesBefore) / zombies;

  engine::Runtime& rt = engine::Runtime::Get();
  for (int i = 0; i < 90; ++i) rt.Step(kDt);  // warm the pools and lists

  const int frames = 150;
  long long allocBefore = heap_counter::Allocations();
  long long actorFrames = 0;
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    rt.Step(kDt);
    actorFrames += static_cast<long long>(pool->activeActors.size());
  }
  auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  r.allocationsPerFrame = static_cast<double>(heap_counter::Allocations() - allocBefore) / frames;
  r.live = LiveZombies();
  r.nsPerActorFrame = ns / static_cast<double>(actorFrames);
  return r;
}

}  // namespace

int main() {
  engine::Debug::SetEcho(false, false);
  engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
  RegisterGameComponents();
  std::printf("%8s %8s %16s %14s %14s\n", "zombies", "live", "ns/actor/frame", "bytes/zombie", "allocs/frame");
  std::vector<Result> results;
  for (int n : {1000, 5000, 20000}) {
    Result r = Run(n);
    results.push_back(r);
    std::printf("%8d %8d %16.1f %14.0f %14.1f\n", n, r.live, r.nsPerActorFrame, r.bytesPerZombie, r.allocationsPerFrame);
  }
  std::printf("cost ratio 20,000 / 1,000: %.2f (aim: at most 1.3)\n", results[2].nsPerActorFrame / results[0].nsPerActorFrame);
  std::printf("aims: at most 250 ns per live actor per frame, no allocations per frame once warm\n");
  engine::Runtime::Reset();
  return 0;
}
