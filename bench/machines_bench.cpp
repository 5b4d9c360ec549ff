// Whole simulation frames of a base defended by 500 player units: T1, T1+ and T2 turrets,
// goliaths, tanks, drones, flame units and battleships (Ultra Boost and Nemesis researched),
// and infantry, gunners, snipers, medics and officers whose auras speed the soldiers' reload,
// while 5,000 and 20,000 zombies close in from just outside it. Prints the cost per actor per
// frame, its growth from 5,000 to 20,000 and the heap allocations per frame once the pools
// are warm.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "HeapCounter.h"
#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "game/ComponentTypes.h"
#include "game/GameBoot.h"
#include "game/ScenarioFile.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

// RINGHOLD_TRACE_ALLOCATIONS=1 prints where the timed frames' allocations come from.
const bool tracing = std::getenv("RINGHOLD_TRACE_ALLOCATIONS") != nullptr;

constexpr float kDt = 1.0f / 30.0f;
constexpr int kDefenders = 500;

// The defence, ring by ring outward from ring 4 of the Command Center, in this mix.
const char* const kMix[] = {"S_Turret_T1", "S_Infantry", "S_Turret_T1Plus", "S_Gunner", "S_Turret_T2",
                            "S_Officer",   "S_Goliath",  "S_Infantry",      "S_Tank",   "S_Sniper",
                            "S_Drone",     "S_Medic",    "S_Flammer",       "S_Infantry", "S_Turret_T2"};

// Places the defence; the starting base keeps its tiles, so the rings fill around it.
bool PlaceDefence(std::string& error) {
  WorldManager& world = *WorldManager::WorldMgr;
  auto place = [&](const char* name, int x, int y) {
    return ScenarioFile::PlaceScenario(nlohmann::json::array({{{"template", name}, {"tileX", x}, {"tileY", y}}}), error);
  };
  int placed = 0;
  // Four battleships hovering on the diagonals.
  for (auto [x, y] : {std::pair{44, 44}, {56, 44}, {44, 56}, {56, 56}}) {
    if (!place("S_Battleship", x, y)) return false;
    ++placed;
  }
  for (int ring = 4; placed < kDefenders && ring < 50; ++ring)
    for (int x = 50 - ring; x <= 50 + ring && placed < kDefenders; ++x)
      for (int y = 50 - ring; y <= 50 + ring && placed < kDefenders; ++y) {
        if (std::max(std::abs(x - 50), std::abs(y - 50)) != ring) continue;
        const char* name = kMix[placed % std::size(kMix)];
        const WorldManager::TileInfo* tile = world.GetTileInfo(x, y);
        bool air = std::string(name) == "S_Drone";
        if (air ? tile->IsAir() : tile->IsBlock()) continue;
        if (!place(name, x, y)) return false;
        ++placed;
      }
  return true;
}

struct Result {
  int actors = 0;
  double nsPerActorFrame = 0;
  double allocationsPerFrame = 0;
  int kills = 0;
};

Result Run(int zombies) {
  EnterNewBenchWorld(7);
  PlayerInfo* player = PlayerInfo::Instance();
  player->GetUpgradeInfo(UpgradeType::UltraBoost)->IsComplete.value(true);
  player->GetUpgradeInfo(UpgradeType::Nemesis)->IsComplete.value(true);
  std::string error;
  if (!PlaceDefence(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }

  // The crowd, on rings 14 to 40: the first of them within the longest ranges at once.
  ActorManager* pool = ActorManager::Instance();
  for (int i = 0; i < zombies; ++i) {
    int ring = engine::Random::Range(14, 41);
    int along = engine::Random::Range(-ring, ring + 1);
    int side = i % 4;
    int x = 50 + (side == 0 ? -ring : side == 1 ? ring : along);
    int y = 50 + (side == 2 ? -ring : side == 3 ? ring : along);
    std::string kind = "S_Zombie_" + std::to_string(1 + i % 44);
    engine::GameObject* o = pool->ActiveActor("sactors", kind, {(x - 50) * 0.5f, 0, (y - 50) * 0.5f}, engine::Quaternion::identity());
    if (GameActor* z = o ? o->GetComponent<GameActor>() : nullptr) {
      z->Init(1, 0);
      WorldManager::WorldMgr->AddActor(z, true);
    }
  }

  engine::Runtime& rt = engine::Runtime::Get();
  for (int i = 0; i < 90; ++i) rt.Step(kDt);  // warm the pools and lists; the fight is on

  const int frames = 150;
  long long allocBefore = heap_counter::Allocations();
  long long actorFrames = 0;
  heap_counter::Trace(tracing);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    rt.Step(kDt);
    actorFrames += static_cast<long long>(pool->activeActors.size());
  }
  auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  heap_counter::Trace(false);
  Result r;
  r.actors = static_cast<int>(pool->activeActors.size());
  r.allocationsPerFrame = static_cast<double>(heap_counter::Allocations() - allocBefore) / frames;
  r.nsPerActorFrame = ns / static_cast<double>(actorFrames);
  r.kills = player->Kill.value();
  return r;
}

}  // namespace

int main() {
  engine::Debug::SetEcho(false, false);
  engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
  RegisterGameComponents();
  std::printf("%8s %8s %16s %14s %8s\n", "zombies", "actors", "ns/actor/frame", "allocs/frame", "kills");
  std::vector<Result> results;
  for (int n : {5000, 20000}) {
    Result r = Run(n);
    results.push_back(r);
    std::printf("%8d %8d %16.1f %14.1f %8d\n", n, r.actors, r.nsPerActorFrame, r.allocationsPerFrame, r.kills);
  }
  std::printf("cost ratio 20,000 / 5,000: %.2f\n", results[1].nsPerActorFrame / results[0].nsPerActorFrame);
  engine::Runtime::Reset();
  if (tracing) heap_counter::PrintTrace();
  return 0;
}
