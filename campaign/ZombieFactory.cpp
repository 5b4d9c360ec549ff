#include "campaign/ZombieFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

constexpr const char* kPack = "sactors";
constexpr int kDefaultTiles = 100;  // the grid's own default size
// No wave of a real game asks for this many zombies in one frame; beyond it the clock is
// broken (a damaged save) and the rest is dropped rather than freezing the game.
constexpr int kMaxSpawnsPerFrame = 256;

// Facings from each edge into the map.
const engine::Quaternion kFaceRight = engine::Quaternion::Euler(0, 90, 0);   // left column, +x
const engine::Quaternion kFaceLeft = engine::Quaternion::Euler(0, -90, 0);   // right column, -x
const engine::Quaternion kFaceForward = engine::Quaternion::identity();      // first row, +z
const engine::Quaternion kFaceBack = engine::Quaternion::Euler(0, 180, 0);   // last row, -z

}  // namespace

std::string ZombieFactory::ZombieName(int kind) { return "S_Zombie_" + std::to_string(kind); }

int ZombieFactory::GameSpawnedCount() const {
  long long total = static_cast<long long>(spawnedBefore) + spawnedCount;
  return static_cast<int>(std::min<long long>(total, std::numeric_limits<int>::max()));
}

float ZombieFactory::FirstWaveLength() { return GameDatas::Tables().waves.firstWaveLength; }

double ZombieFactory::GameTimeOf(int stage, bool isBreakTime, float timer) {
  // Wave n ends at 120 s + (n - 1) waves and breaks of 310 s; its break follows.
  const BalanceTables::Waves& waves = GameDatas::Tables().waves;
  auto waveEnd = [&waves](int n) {
    return waves.firstWaveLength + (std::max(n, 1) - 1) * double(waves.waveLength + waves.breakLength);
  };
  if (isBreakTime) return waveEnd(stage - 1) + waves.breakLength - timer;
  return waveEnd(stage) - timer;
}

void ZombieFactory::Awake() {
  Instance = this;

  for (int n = 1; n <= kZombieKinds; ++n) zombieNames[static_cast<size_t>(n)] = ZombieName(n);

  // A preload: spawning itself goes through the actor pool, which reports missing kinds.
  zombies.clear();
  int missing = 0;
  for (int n = 1; n <= kZombieKinds; ++n) {
    const engine::GameObject* t = engine::AssetPacks::LoadAsset(kPack, zombieNames[static_cast<size_t>(n)]);
    if (!t) ++missing;
    zombies.push_back(t);
  }
  if (missing > 0)
    engine::Debug::LogWarning("ZombieFactory: " + std::to_string(missing) + " of " + std::to_string(kZombieKinds) +
                              " zombie templates are missing from \"" + kPack + "\"");

  // A loaded game gets its kinds and interval from the saved game afterwards.
  if (PlayerInfo::Instance()->LoadGame.empty()) {
    const BalanceTables::Waves& waves = GameDatas::Tables().waves;
    zombieIndexs.clear();
    for (int kind = 1; kind <= std::min(waves.firstKinds, kZombieKinds); ++kind) zombieIndexs.push_back(kind);
    spawnTime = waves.firstSpawnInterval;
  }

  int x = kDefaultTiles, y = kDefaultTiles;
  if (WorldManager* world = WorldManager::WorldMgr) {
    x = world->TileXCount();
    y = world->TileYCount();
  } else {
    engine::Debug::LogWarning("ZombieFactory: no tile grid yet, spawn points laid out for 100 x 100 tiles");
  }
  BuildSpawnPoints(x, y);
}

void ZombieFactory::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ZombieFactory::BuildSpawnPoints(int tileXCount, int tileYCount) {
  const int X = tileXCount, Y = tileYCount;
  spawnPoints.clear();
  if (X <= 0 || Y <= 0) return;

  // Weights grow with the square of the distance from each edge's quarter points; the corner
  // stretches of the first and last rows keep a small weight.
  auto addRow = [&](int row, engine::Quaternion facing) {
    for (int x = 0; x < X; ++x) {
      int m = X / 2 - X / 4 - std::abs(x - X / 2);
      int w = m > 0 ? m * m : 10;
      for (int i = 0; i < w; ++i) spawnPoints.push_back({x, row, facing});
    }
  };
  addRow(0, kFaceForward);
  if (Y > 1) addRow(Y - 1, kFaceBack);

  for (int y = 1; y <= Y - 2; ++y) {
    int m = Y / 2 - Y / 4 - std::abs(y - Y / 2);
    if (m <= 0) continue;
    for (int i = 0; i < m * m; ++i) {
      spawnPoints.push_back({0, y, kFaceRight});
      spawnPoints.push_back({X - 1, y, kFaceLeft});
    }
  }
}

bool ZombieFactory::CallNextWave() {
  if (!isBreakTime) return false;
  isBreakTime = false;
  currSpawnTime = 0;
  timer = GameDatas::Tables().waves.waveLength;
  return true;
}

void ZombieFactory::MyUpdate() {
  if (PlayerInfo::Instance()->IsLodinag) return;

  const float dt = engine::Time::deltaTime();
  float gathered = dt;  // time of this frame that counts toward the next zombie
  timer -= dt;
  if (timer <= 0) {
    if (isBreakTime) {
      isBreakTime = false;
      // Only the overshoot past the break's end belongs to the wave.
      currSpawnTime = -timer;
      gathered = 0;
      timer += GameDatas::Tables().waves.waveLength;
    } else {
      isBreakTime = true;
      // Written so that no stage, however large, overflows.
      int ahead = GameDatas::Tables().waves.kindsAhead;
      zombieIndexs.push_back(stage >= kZombieKinds - ahead ? kZombieKinds : stage + ahead);
      if (stage < std::numeric_limits<int>::max()) stage += 1;
      timer = GameDatas::Tables().waves.breakLength;
      spawnTime = 1 / (stage * GameDatas::Tables().waves.spawnRatePerStage);
    }
  }
  if (isBreakTime) return;

  if (!(spawnTime > 0) || !std::isfinite(spawnTime) || !std::isfinite(currSpawnTime)) {
    // Only a damaged saved game gets here; the wave's own interval puts the clock right.
    engine::Debug::LogError("ZombieFactory: spawn clock out of range, interval " + std::to_string(spawnTime));
    spawnTime = 1 / (std::max(stage, 1) * GameDatas::Tables().waves.spawnRatePerStage);
    currSpawnTime = 0;
  }

  currSpawnTime += gathered;
  int made = 0;
  while (currSpawnTime >= spawnTime) {
    if (made == kMaxSpawnsPerFrame) {
      engine::Debug::LogError("ZombieFactory: too many zombies due in one frame, the rest are dropped");
      currSpawnTime = std::fmod(currSpawnTime, spawnTime);
      break;
    }
    SpawnOne();
    ++made;
    currSpawnTime -= spawnTime;
  }
}

void ZombieFactory::SpawnOne() {
  WorldManager* world = WorldManager::WorldMgr;
  if (spawnPoints.empty() || zombieIndexs.empty() || !world) {
    engine::Debug::LogError("ZombieFactory: cannot spawn without spawn points, zombie kinds and a tile grid");
    return;
  }
  const SpawnPointInfo& point =
      spawnPoints[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(spawnPoints.size())))];
  int kind = zombieIndexs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(zombieIndexs.size())))];

  // Kinds outside 1..49 can only come from a saved game; the pool reports them as missing.
  const std::string& name = kind >= 1 && kind <= kZombieKinds ? zombieNames[static_cast<size_t>(kind)] : ZombieName(kind);
  engine::GameObject* object = ActorManager::Instance()->ActiveActor(
      kPack, name, world->GetCenterPosition(point.TileX, point.TileY), engine::Quaternion::identity());
  if (!object) return;
  if (GameActor* zombie = object->GetComponent<GameActor>()) {
    zombie->Init(1, 0);
    ++spawnedCount;
  }
}
