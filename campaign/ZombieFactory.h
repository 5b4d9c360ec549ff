#pragma once
// The wave spawner. Waves, during which zombies appear at a steady rate on weighted spawn
// points along the map's edges, alternate with breaks, during which none appear. After each
// wave the rate rises and the next zombie kind joins the pool of kinds that can appear.
// One per world scene; the game controller calls MyUpdate once per frame.
#include <array>
#include <string>
#include <vector>

#include "base/GameContext.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class ZombieFactory : public engine::ComponentT<ZombieFactory> {
 public:
  // A place where zombies come in, facing from its edge into the map.
  struct SpawnPointInfo {
    int TileX = 0;
    int TileY = 0;
    engine::Quaternion Rotate;
  };

  // The zombies pack holds this many templates, "S_Zombie_1" to "S_Zombie_49".
  static constexpr int kZombieKinds = 49;

  // The factory of the current world; set when the component is created.
  static inline ContextPointer<ZombieFactory> Instance;

  // One frame of the wave clock and of spawning.
  void MyUpdate();
  // The player calls the next wave: a running break ends at once and the wave begins with
  // its full length, its first zombie one interval later. False, and nothing changes,
  // outside a break.
  bool CallNextWave();

  // The template name of zombie kind n (1 to 49), "S_Zombie_" + n.
  static std::string ZombieName(int kind);
  // Zombies this factory has made since it was created (for run summaries).
  int SpawnedCount() const { return spawnedCount; }
  // Zombies the game has made, counting those made before it was saved: a loaded game
  // starts from its kills and its living zombies, which is what a save tells of them.
  int GameSpawnedCount() const;
  // Seconds the game has lasted when its wave clock stands at stage, phase and timer.
  static double GameTimeOf(int stage, bool isBreakTime, float timer);
  // The spawner's starting clock, from the balance tables.
  static float FirstWaveLength();

  // A loaded game's totals before this world took it over (set by the restore).
  int spawnedBefore = 0;
  double timeBefore = 0;

  // Wave state (saved games carry all of it; the scene template may set it, a new game's
  // kinds and interval come from the balance tables in Awake).
  float spawnTime = 0.5f;
  float currSpawnTime = 1;
  int stage = 1;
  int currStage = 1;
  int bossStage = 0;
  bool isBreakTime = false;
  float timer = FirstWaveLength();  // a scene template may set its own
  int zombieCount = 10;
  int deleteCount = 0;
  int breakCount = 0;
  int totalBreakCount = 0;
  std::vector<const engine::GameObject*> zombies;
  std::vector<SpawnPointInfo> spawnPoints;
  std::vector<int> zombieIndexs;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildSpawnPoints(int tileXCount, int tileYCount);
  void SpawnOne();

  std::array<std::string, kZombieKinds + 1> zombieNames;  // made once; spawning builds none
  int spawnedCount = 0;
};
