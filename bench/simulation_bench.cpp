// Whole simulation frames (effects, actors, spawner, sound) in three settings:
//   march:  zombies spread over the whole map, every one walking on the base (on a ground of
//           200 x 200 tiles, where 20,000 have room to walk; the waves' spawn points stay
//           where the edges of the game's 100 x 100 map lie);
//   battle: a thousand player units in a square around the base against a zombie horde spread
//           over the same large ground, with shots, hits, deaths and fallen zombies handed out
//           again from the pool every second (zombies killed per second are printed);
//   defend: zombies coming in from the map's edges on a ring of two dozen defenders.
// Each case is set up afresh five times; each repetition times whole frames for at least half
// a second. Printed per case: the share of live actors that moved or attacked in a timed
// frame, the zombies killed per second of game time, the cost per such active actor per frame
// (min / median / max of the repetitions),
// the heap allocations per frame once the pools are warm, and at the end how the cost per
// active actor grows from the smallest to the largest crowd.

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
#include "actors/GamePawn.h"
#include "game/ComponentTypes.h"
#include "game/GameBoot.h"
#include "game/ScenarioFile.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

constexpr float kDt = 1.0f / 30.0f;
constexpr int kRepetitions = 5;
constexpr double kMinTimedSeconds = 0.5;
constexpr int kWarmFrames = 240;
constexpr int kWindowFrames = 150;
constexpr int kZombieKinds = 49;  // every kind the waves send
constexpr int kWarmPerKind = 12;
// The side of the ground the marching crowd and the battle's horde spread over, in tiles: on
// the game's 100 x 100 map 16,000 zombies or more fill every tile (a zombie steps only onto a
// free one), so nearly all of them would stand and wait; the defence shows that case.
constexpr int kLargeSide = 200;
// Room in each kind's pool for that many fallen zombies at once.
constexpr size_t kPoolRoom = 512;
// Room in the engine's schedules for a crowd's per-frame updates and delayed removals.
constexpr size_t kScheduleRoom = 1 << 16;
// The player's foot soldier that holds the line in the battle and the defence.
constexpr const char* kPlayerUnit = "S_Infantry";
// RINGHOLD_TRACE_ALLOCATIONS=1 prints where the timed frames' allocations come from.
const bool tracing = std::getenv("RINGHOLD_TRACE_ALLOCATIONS") != nullptr;
// A setting's name in RINGHOLD_BENCH_CASE runs that one alone; RINGHOLD_BENCH_ZOMBIES one size.
const char* const onlyCase = std::getenv("RINGHOLD_BENCH_CASE");
const char* const onlySize = std::getenv("RINGHOLD_BENCH_ZOMBIES");
// RINGHOLD_PERF_CTL=CTL,ACK names the control and acknowledgement fifos of
// `perf record --control fifo:CTL,ACK -D -1`: the profile then holds the timed frames alone,
// not the setting up and counting around them.
struct PerfControl {
  std::FILE* control = nullptr;
  std::FILE* ack = nullptr;
  PerfControl() {
    const char* spec = std::getenv("RINGHOLD_PERF_CTL");
    if (!spec) return;
    std::string paths = spec;
    size_t comma = paths.find(',');
    if (comma == std::string::npos) {
      std::fprintf(stderr, "RINGHOLD_PERF_CTL: expected CTL,ACK fifo paths, got \"%s\"\n", spec);
      std::exit(2);
    }
    control = std::fopen(paths.substr(0, comma).c_str(), "w");
    ack = std::fopen(paths.substr(comma + 1).c_str(), "r");
    if (!control || !ack) {
      std::fprintf(stderr, "RINGHOLD_PERF_CTL: cannot open the fifos \"%s\"\n", spec);
      std::exit(2);
    }
  }
  // Waits for perf to confirm, so that the switch lands exactly between frames.
  void Profile(bool on) {
    if (!control) return;
    std::fputs(on ? "enable\n" : "disable\n", control);
    std::fflush(control);
    char reply[16];
    if (!std::fgets(reply, sizeof reply, ack)) control = nullptr;
  }
};
PerfControl perf;

enum class Setting { March, Battle, Defend };

struct Case {
  const char* name;
  Setting setting;
  int zombies;
  int mapSide = 100;  // tiles along each side of the grid
};

WorldManager& Grid() { return *WorldManager::WorldMgr; }
engine::Vector3 TileCentre(int x, int y) { return Grid().GetCenterPosition(x, y); }
int Ring(int x, int y) { return std::max(std::abs(x - Grid().OffsetX()), std::abs(y - Grid().OffsetY())); }

// A tile on the edge of the map.
engine::Vector3 EdgePosition(int i) {
  int side = i % 4, last = Grid().TileXCount() - 1;
  int along = engine::Random::Range(0, Grid().TileXCount());
  int x = side == 0 ? 0 : side == 1 ? last : along;
  int y = side == 2 ? 0 : side == 3 ? last : along;
  return TileCentre(x, y);
}

// Any tile at least `clear` rings away from the Command Center.
engine::Vector3 SpreadPosition(int clear) {
  while (true) {
    int x = engine::Random::Range(0, Grid().TileXCount()), y = engine::Random::Range(0, Grid().TileYCount());
    if (Ring(x, y) >= clear) return TileCentre(x, y);
  }
}

GameActor* Spawn(const std::string& kind, engine::Vector3 at) {
  engine::GameObject* o = ActorManager::Instance()->ActiveActor("sactors", kind, at, engine::Quaternion::identity());
  GameActor* a = o ? o->GetComponent<GameActor>() : nullptr;
  if (a) a->Init(1, 0);
  return a;
}

// Named once: the names are the pool's keys, and building one per spawn would be counted.
struct Kind {
  std::string asset, poolKey;
};
const Kind& ZombieKindOf(int i) {
  static const std::vector<Kind> kinds = [] {
    std::vector<Kind> out;
    for (int k = 1; k <= kZombieKinds; ++k) {
      std::string asset = "S_Zombie_" + std::to_string(k);
      out.push_back({asset, "sactors" + asset});
    }
    return out;
  }();
  return kinds[static_cast<size_t>(i % kZombieKinds)];
}
const std::string& ZombieKind(int i) { return ZombieKindOf(i).asset; }

// Rings of player units around the Command Center from firstRing outward, on the tiles the
// starting base leaves free.
void PlaceUnits(int count, int firstRing) {
  nlohmann::json units = nlohmann::json::array();
  const int cx = Grid().OffsetX(), cy = Grid().OffsetY();
  for (int ring = firstRing; static_cast<int>(units.size()) < count; ++ring)
    for (int y = cy - ring; y <= cy + ring && static_cast<int>(units.size()) < count; ++y)
      for (int x = cx - ring; x <= cx + ring && static_cast<int>(units.size()) < count; ++x)
        if (Ring(x, y) == ring && !Grid().GetTileInfo(x, y)->IsBlock())
          units.push_back({{"template", kPlayerUnit}, {"tileX", x}, {"tileY", y}});
  std::string error;
  if (!ScenarioFile::PlaceScenario(units, error)) std::fprintf(stderr, "units not placed: %s\n", error.c_str());
}

bool Live(const GameActor* a) { return a->gameObject()->activeInHierarchy() && a->CurrHP() > 0; }

// What the frames of one repetition did, counted outside the timed steps.
struct Activity {
  std::vector<GameActor*> actors;
  std::vector<engine::Vector3> before;
  long long live = 0, active = 0;

  void Snapshot() {
    actors = ActorManager::Instance()->activeActors;
    before.resize(actors.size());
    for (size_t i = 0; i < actors.size(); ++i) before[i] = actors[i]->transform().position();
  }
  void Count() {
    for (size_t i = 0; i < actors.size(); ++i) {
      GameActor* a = actors[i];
      if (!Live(a)) continue;
      ++live;
      auto* pawn = dynamic_cast<GamePawn*>(a);
      bool attacking = pawn && pawn->CurrState() == GamePawn::States::Action;
      engine::Vector3 d = a->transform().position() - before[i];
      if (attacking || d.x != 0 || d.z != 0) ++active;
    }
  }
};

// Fallen zombies come back at the edges once they are back in their pool, so the horde keeps
// its size from the pool alone. A few of each kind stay for the wave spawner.
constexpr size_t kSpawnerReserve = 6;
void Reinforce() {
  ActorManager* pool = ActorManager::Instance();
  for (int k = 0; k < kZombieKinds; ++k)
    for (size_t waiting = pool->PooledCount(ZombieKindOf(k).poolKey); waiting > kSpawnerReserve; --waiting)
      Spawn(ZombieKind(k), EdgePosition(k));
}

// Effects in a fight that is still growing: every kind of effect gets idle instances for
// twice as many as are playing now, as a game that has fought this hard before holds them.
void WarmEffects() {
  EffectManager* effects = EffectManager::Instance();
  for (const std::string& key : effects->Keys()) effects->Prewarm(key, effects->LiveCount(key) * 2 + 8);
}

struct Repetition {
  double nsPerActive = 0;
  double nsPerFrame = 0;
  double activeShare = 0;
  double allocationsPerFrame = 0;
  double killsPerSecond = 0;
  int frames = 0;
};

// Heap bytes the zombies of the last setting-up took, per zombie.
double bytesPerZombie = 0;

void SetUp(const Case& c) {
  EnterNewBenchWorld(7);
  // The marching crowd and the battle spread over a ground of 200 x 200 tiles: on the game's 100 x 100 map
  // 20,000 zombies fill every tile twice over, and a zombie steps only onto a free tile.
  if (c.mapSide != Grid().TileXCount()) Grid().ResizeGrid(c.mapSide, c.mapSide);
  if (c.setting == Setting::Battle) PlaceUnits(1000, 3);
  if (c.setting == Setting::Defend) PlaceUnits(24, 6);
  long long bytesBefore = heap_counter::BytesInUse();
  for (int i = 0; i < c.zombies; ++i) {
    engine::Vector3 at = c.setting == Setting::March    ? SpreadPosition(6)
                         : c.setting == Setting::Battle ? SpreadPosition(20)
                                                        : EdgePosition(i);
    Spawn(ZombieKind(i), at);
  }
  // The defenders are placed first, so this is the crowd's own.
  bytesPerZombie = static_cast<double>(heap_counter::BytesInUse() - bytesBefore) / c.zombies;
  // Warm pools, as a game that has been going for a while has them: a few of every kind died
  // earlier and wait in their pools to be handed out again (the wave spawner takes from them).
  // All are made before any is given back, or each would take the one given back before.
  std::vector<GameActor*> fallen;
  for (int k = 0; k < kZombieKinds * kWarmPerKind; ++k)
    if (GameActor* z = Spawn(ZombieKind(k), EdgePosition(k))) fallen.push_back(z);
  for (GameActor* z : fallen) ActorManager::Instance()->DisableActor(z->gameObject());
  for (int k = 0; k < kZombieKinds; ++k) ActorManager::Instance()->ReservePool(ZombieKindOf(k).poolKey, kPoolRoom);
  ActorManager::Instance()->ReservePool(std::string("sactors") + kPlayerUnit, kPoolRoom);
  engine::Runtime::Get().ReserveSchedules(kScheduleRoom, kScheduleRoom);
}

Repetition Run(const Case& c) {
  Activity activity;
  Repetition r;
  double ns = 0;
  long long allocations = 0, kills = 0;
  // Windows of a few seconds of game time, each from a fresh world, so that the crowd is
  // still on its way and the base still stands in every timed frame.
  while (ns < kMinTimedSeconds * 1e9) {
    SetUp(c);
    engine::Runtime& rt = engine::Runtime::Get();
    for (int i = 0; i < kWarmFrames; ++i) {
      rt.Step(kDt);
      if (c.setting == Setting::Battle && i % 30 == 29) Reinforce();
    }
    WarmEffects();
    for (int frame = 0; frame < kWindowFrames && ns < kMinTimedSeconds * 1e9; ++frame) {
      activity.Snapshot();
      long long allocBefore = heap_counter::Allocations();
      int killsBefore = PlayerInfo::Instance()->Kill.value();
      heap_counter::Trace(tracing);
      perf.Profile(true);
      auto start = std::chrono::steady_clock::now();
      rt.Step(kDt);
      if (c.setting == Setting::Battle && frame % 30 == 29) Reinforce();
      ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
      perf.Profile(false);
      heap_counter::Trace(false);
      allocations += heap_counter::Allocations() - allocBefore;
      kills += PlayerInfo::Instance()->Kill.value() - killsBefore;
      activity.Count();
      ++r.frames;
    }
  }
  r.nsPerActive = ns / static_cast<double>(std::max(1LL, activity.active));
  r.nsPerFrame = ns / r.frames;
  r.activeShare = static_cast<double>(activity.active) / static_cast<double>(std::max(1LL, activity.live));
  r.allocationsPerFrame = static_cast<double>(allocations) / r.frames;
  r.killsPerSecond = static_cast<double>(kills) / (r.frames * kDt);
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main() {
  engine::Debug::SetEcho(false, false);
  engine::Application::SetDataPath(RINGHOLD_DATA_DIR);
  RegisterGameComponents();
  const Case cases[] = {
      {"march", Setting::March, 1000, kLargeSide},       {"march", Setting::March, 5000, kLargeSide},
      {"march", Setting::March, 20000, kLargeSide},
      {"battle", Setting::Battle, 4000, kLargeSide}, {"battle", Setting::Battle, 16000, kLargeSide}, {"defend", Setting::Defend, 1000},
      {"defend", Setting::Defend, 5000}, {"defend", Setting::Defend, 20000},
  };
  std::printf("%d repetitions per case, each timing at least %.1f s of whole frames\n", kRepetitions, kMinTimedSeconds);
  std::printf("%-7s %7s %5s %7s %9s %8s %9s %28s %13s %8s\n", "case", "zombies", "map", "frames", "active", "kills",
              "ms/frame", "ns/active actor/frame", "allocs/frame", "bytes/");
  std::printf("%-7s %7s %5s %7s %9s %8s %9s %28s %13s %8s\n", "", "", "side", "", "share", "per s", "median",
              "min / median / max", "max", "zombie");
  struct Row {
    const Case* c;
    double median;
  };
  std::vector<Row> rows;
  for (const Case& c : cases) {
    if (onlyCase && std::string(onlyCase) != c.name) continue;
    if (onlySize && std::atoi(onlySize) != c.zombies) continue;
    std::vector<double> cost, share, frameMs, killRate;
    double worstAllocations = 0;
    int frames = 0;
    for (int i = 0; i < kRepetitions; ++i) {
      Repetition r = Run(c);
      cost.push_back(r.nsPerActive);
      share.push_back(r.activeShare);
      frameMs.push_back(r.nsPerFrame / 1e6);
      killRate.push_back(r.killsPerSecond);
      worstAllocations = std::max(worstAllocations, r.allocationsPerFrame);
      frames += r.frames;
    }
    double median = Median(cost);
    rows.push_back({&c, median});
    std::printf("%-7s %7d %5d %7d %8.1f%% %8.1f %9.2f %10.1f / %6.1f / %6.1f %13.2f %8.0f\n", c.name, c.zombies,
                c.mapSide, frames / kRepetitions, Median(share) * 100, Median(killRate), Median(frameMs), *std::min_element(cost.begin(), cost.end()), median,
                *std::max_element(cost.begin(), cost.end()), worstAllocations, bytesPerZombie);
    std::fflush(stdout);
  }
  // Growth of the cost per active actor from the smallest to the largest crowd of a setting.
  for (const char* name : {"march", "battle", "defend"}) {
    const Row *first = nullptr, *last = nullptr;
    for (const Row& r : rows)
      if (std::string(r.c->name) == name) {
        if (!first) first = &r;
        last = &r;
      }
    if (first && last && first != last)
      std::printf("%-7s growth %d -> %d zombies: %.2f\n", name, first->c->zombies, last->c->zombies,
                  last->median / first->median);
  }
  std::printf("aims: at most 150 ns per active actor per frame, growth at most 1.2, no allocations per frame\n");
  if (tracing) heap_counter::PrintTrace();
  engine::Runtime::Reset();
  return 0;
}
