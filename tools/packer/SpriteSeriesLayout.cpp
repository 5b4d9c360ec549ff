/*
 * Builds the two ordered sprite lists and cuts them into sheets. BuildZombies and BuildSoldiers
 * append whole sets of specs, mostly through AddFrames, and a sprite's place in the list is what
 * counts: adding, dropping or moving a set shifts the sprites behind it and the sheet boundaries.
 * Zombies and Soldiers build their list on the first call and hand out the same one afterwards.
 * Slice copies the share of one sheet out of such a list.
 */
#include "tools/packer/SpriteSeriesLayout.h"

#include <array>
#include <string_view>

namespace packer {
namespace {

constexpr int kDirections = 8;
constexpr int kFrames = 16;

// Direction is the outer loop, so the frames of one heading stay together. With 16 frames,
// direction 2 frame 3 lands 2 * 16 + 3 = 35 places after the start of the set.
void AddFrames(std::vector<SpriteSpec>& out, const std::string& key, SpriteArt art, int kind, int level,
               const std::string& anim, int frames) {
  for (int d = 0; d < kDirections; ++d)
    for (int f = 0; f < frames; ++f)
      out.push_back({key + "_" + std::to_string(d) + "_" + std::to_string(f), art, kind, level, anim, d, f});
}

std::vector<SpriteSpec> BuildZombies() {
  std::vector<SpriteSpec> out;
  // 44 zombies * 4 sets * 128 sprites, plus 5 sets * 128 for zombie 45, make 23168.
  out.reserve(23168);
  static constexpr std::array<std::string_view, 4> anims{"Attack", "Death", "Idle", "Run"};
  for (int n = 1; n <= 44; ++n)
    for (std::string_view a : anims) {
      std::string key = "Zombie" + std::to_string(n) + "_" + std::string(a);
      AddFrames(out, key, SpriteArt::Zombie, n, 1, std::string(a), kFrames);
    }
  // Zombie 45 stands apart because it has a fifth set, AttackA, between Attack and Death.
  static constexpr std::array<std::string_view, 5> last{"Attack", "AttackA", "Death", "Idle", "Run"};
  for (std::string_view a : last) AddFrames(out, "Zombie45_" + std::string(a), SpriteArt::Zombie, 45, 1, std::string(a), kFrames);
  return out;
}

std::vector<SpriteSpec> BuildSoldiers() {
  std::vector<SpriteSpec> out;
  // 8 + 256 + 128 up to the Goliath, 24 levels * 3 sets * 128 = 9216, then 128 + 24 + 384 + 16,
  // together 10160.
  out.reserve(10160);
  AddFrames(out, "Battleship", SpriteArt::Battleship, 0, 1, "Idle", 1);
  AddFrames(out, "Drone_Attack", SpriteArt::Drone, 0, 1, "Attack", kFrames);
  AddFrames(out, "Drone_Idle", SpriteArt::Drone, 0, 1, "Idle", kFrames);
  AddFrames(out, "Goliath_Attack", SpriteArt::Goliath, 0, 1, "Attack", kFrames);
  struct Kind {
    std::string_view name;
    HumanKind kind;
    int levels;
  };
  static constexpr std::array<Kind, 6> kinds{{{"Gunner", HumanKind::Gunner, 5},
                                               {"Infantry", HumanKind::Infantry, 5},
                                               {"Medic", HumanKind::Medic, 5},
                                               {"Miner", HumanKind::Miner, 1},
                                               {"Officer", HumanKind::Officer, 3},
                                               {"Sniper", HumanKind::Sniper, 5}}};
  static constexpr std::array<std::string_view, 3> anims{"Attack", "Death", "Idle"};
  for (const Kind& k : kinds)
    for (int level = 1; level <= k.levels; ++level)
      for (std::string_view a : anims)
        AddFrames(out, std::string(k.name) + std::to_string(level) + "_" + std::string(a), SpriteArt::Human,
                  static_cast<int>(k.kind), level, std::string(a), kFrames);
  AddFrames(out, "Tank_Attack", SpriteArt::Tank, 0, 1, "Attack", kFrames);
  static constexpr std::array<std::string_view, 3> turrets{"TurretT1", "TurretT1+", "TurretT2"};
  for (int t = 0; t < 3; ++t) AddFrames(out, std::string(turrets[t]), SpriteArt::Turret, t, 1, "Idle", 1);
  for (std::string_view a : anims)
    AddFrames(out, "Warrior_" + std::string(a), SpriteArt::Human, static_cast<int>(HumanKind::Warrior), 1, std::string(a), kFrames);
  // The spin has no headings, so it bypasses AddFrames: 16 sprites with direction 0 and names such
  // as "Warrior_Skill_S5".
  for (int f = 0; f < kFrames; ++f)
    out.push_back({"Warrior_Skill_S" + std::to_string(f), SpriteArt::WarriorSpin, static_cast<int>(HumanKind::Warrior), 1,
                   "Skill", 0, f});
  return out;
}

}  // namespace

const std::vector<SpriteSpec>& SpriteSeriesLayout::Zombies() {
  static const std::vector<SpriteSpec> list = BuildZombies();
  return list;
}

const std::vector<SpriteSpec>& SpriteSeriesLayout::Soldiers() {
  static const std::vector<SpriteSpec> list = BuildSoldiers();
  return list;
}

std::vector<SpriteSpec> SpriteSeriesLayout::Slice(const std::vector<SpriteSpec>& series, int index, int sheetCount) {
  // A bad index or count gives an empty list, and the divisions below never see zero.
  if (sheetCount < 1 || index < 1 || index > sheetCount) return {};
  size_t total = series.size();
  // The end of one sheet is computed like the begin of the next, so no sprite is lost or doubled.
  // 10160 sprites over 3 sheets split at 3386 and 6773.
  size_t begin = total * static_cast<size_t>(index - 1) / static_cast<size_t>(sheetCount);
  size_t end = total * static_cast<size_t>(index) / static_cast<size_t>(sheetCount);
  return {series.begin() + static_cast<std::ptrdiff_t>(begin), series.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace packer
