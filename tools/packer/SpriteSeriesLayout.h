#pragma once
// The order of the sprites in the two numbered sheet series the game reads its animations
// from: the zombie series ("Zombie1" … in packs "zombies/zombie1" …) and the soldier series
// ("Soldier1", "soldier2" … in "soldiers/soldier1" …). The game takes frames by position,
// so this order is the contract between the sheets and the game's animation store.
#include <string>
#include <vector>

namespace packer {

enum class SpriteArt { Zombie, Human, Goliath, Tank, Drone, Battleship, Turret, WarriorSpin };

enum class HumanKind { Gunner, Infantry, Medic, Miner, Officer, Sniper, Warrior };

struct SpriteSpec {
  std::string name;  // unique in its series: "<set key>_<direction>_<frame>"
  SpriteArt art;
  int kind = 0;      // zombie number 1–45, HumanKind, or turret 0–2 (T1, T1+, T2)
  int level = 1;
  std::string anim;  // "Attack", "AttackA", "Death", "Idle", "Run"
  int direction = 0; // heading direction × 45°
  int frame = 0;     // 0–15
};

class SpriteSeriesLayout {
 public:
  static const std::vector<SpriteSpec>& Zombies();
  static const std::vector<SpriteSpec>& Soldiers();
  // The sprites of sheet `index` (1-based) of a series split evenly over `sheetCount` sheets.
  static std::vector<SpriteSpec> Slice(const std::vector<SpriteSpec>& series, int index, int sheetCount);
};

}  // namespace packer
