/*
 * Cuts two long runs of sprites into animation sets and files them under string keys. InitAnimSet
 * builds the zombies, then the soldiers; each builder opens a SpriteSeries and lets a SetBuilder
 * take sprites from it strictly in sequence. Nothing names a sprite's position, so the order and
 * frame counts of the calls alone decide which pictures a key gets. Adding, dropping or moving one
 * call shifts every later set of that series.
 */
#include "presentation/SpriteManager.h"

#include <array>
#include <string_view>

#include "engine/Debug.h"
#include "presentation/SpriteSeries.h"

namespace {

constexpr int kDirections = 8;  // headings 0, 45, … 315
constexpr int kFrames = 16;

using DirectionList = SpriteManager::DirectionList;
using AnimSet = SpriteManager::AnimSet;

// Reads the sets of one series in order and stores each one as it is completed.
class SetBuilder {
 public:
  SetBuilder(SpriteManager& manager, SpriteSeries& series) : manager(manager), series(series) {}

  bool Failed() const { return failed; }

  // frames sprites per direction, directions one after the other.
  AnimSet Read(int frames) {
    AnimSet set(kDirections);
    for (auto& list : set) {
      list.reserve(static_cast<size_t>(frames));
      for (int f = 0; f < frames; ++f) list.push_back(Take());
    }
    return set;
  }
  void Store(const std::string& key, AnimSet set) {
    // Once a Take has failed, a set may hold null sprites, so nothing more is stored; sets
    // completed earlier stay available.
    if (!failed) manager.AddSprites(key, std::make_shared<const AnimSet>(std::move(set)));
  }
  void Frames(const std::string& key, int frames = kFrames) { Store(key, Read(frames)); }

  // A machine whose idle look is the first attack frame of each direction.
  void AttackAndIdle(const std::string& name) {
    AnimSet attack = Read(kFrames);
    AnimSet idle(kDirections);
    // Reads nothing from the series, since it reuses sprites already taken, and must come before
    // attack is moved away below.
    for (int d = 0; d < kDirections; ++d) idle[d] = {attack[d].front()};
    Store(name + "_Attack", std::move(attack));
    Store(name + "_Idle", std::move(idle));
  }

  // A turret: one picture per direction, held once at rest and three times when firing.
  void Turret(const std::string& name) {
    AnimSet idle(kDirections), attack(kDirections);
    for (int d = 0; d < kDirections; ++d) {
      // One sprite serves both sets, so a turret uses up 8 sprites of the series in all.
      const engine::Sprite* s = Take();
      idle[d] = {s};
      attack[d] = {s, s, s};
    }
    Store(name + "_Idle", std::move(idle));
    Store(name + "_Attack", std::move(attack));
  }

  // The warrior's spin: 16 pictures read once, each direction starting d pictures later.
  void Spin(const std::string& key) {
    std::array<const engine::Sprite*, kFrames> s{};
    for (auto& p : s) p = Take();
    AnimSet set(kDirections);
    // At step t direction d shows picture (t - d) mod 16. Adding kFrames before the second
    // remainder keeps the index from going negative: d = 3, t = 0 gives -3, then 13, and picture 0
    // follows at t = 3.
    for (int d = 0; d < kDirections; ++d)
      for (int t = 0; t < kFrames; ++t) set[d].push_back(s[static_cast<size_t>(((t - d) % kFrames + kFrames) % kFrames)]);
    Store(key, std::move(set));
  }

 private:
  const engine::Sprite* Take() {
    const engine::Sprite* s = series.Next();
    // Stays set for the builder's life, so a single missing sprite blocks all later Store calls.
    if (!s) failed = true;
    return s;
  }
  SpriteManager& manager;
  SpriteSeries& series;
  bool failed = false;
};

void BuildZombies(SpriteManager& manager) {
  SpriteSeries series("zombies/zombie", "Zombie");
  SetBuilder b(manager, series);
  static constexpr std::array<std::string_view, 4> anims{"Attack", "Death", "Idle", "Run"};
  // Each set takes 8 × 16 = 128 sprites, so one zombie uses 512. The loop stops early once the
  // series has run out.
  for (int n = 1; n <= 44 && !b.Failed(); ++n)
    for (std::string_view a : anims) b.Frames("Zombie" + std::to_string(n) + "_" + std::string(a));
  // Zombie 45 has a fifth set between Attack and Death, which is why it is read apart from the
  // loop above.
  static constexpr std::array<std::string_view, 5> last{"Attack", "AttackA", "Death", "Idle", "Run"};
  for (std::string_view a : last) b.Frames("Zombie45_" + std::string(a));
}

void BuildSoldiers(SpriteManager& manager) {
  SpriteSeries series("soldiers/soldier", "soldier", "Soldier1");
  SetBuilder b(manager, series);
  // One picture per direction, 8 sprites instead of the usual 128.
  b.Frames("Battleship", 1);
  b.Frames("Drone_Attack");
  b.Frames("Drone_Idle");
  b.AttackAndIdle("Goliath");
  struct Kind {
    std::string_view type;
    int levels;
  };
  // The number is how many levels follow each other in the series: Gunner gives Gunner1_Attack to
  // Gunner5_Idle, Miner only the three Miner1 sets.
  static constexpr std::array<Kind, 6> kinds{
      {{"Gunner", 5}, {"Infantry", 5}, {"Medic", 5}, {"Miner", 1}, {"Officer", 3}, {"Sniper", 5}}};
  static constexpr std::array<std::string_view, 3> anims{"Attack", "Death", "Idle"};
  for (const Kind& k : kinds)
    for (int level = 1; level <= k.levels; ++level)
      for (std::string_view a : anims) b.Frames(std::string(k.type) + std::to_string(level) + "_" + std::string(a));
  b.AttackAndIdle("Tank");
  for (std::string_view t : {"TurretT1", "TurretT1+", "TurretT2"}) b.Turret(std::string(t));
  for (std::string_view a : anims) b.Frames("Warrior_" + std::string(a));
  b.Spin("Warrior_Skill");
}

}  // namespace

void SpriteManager::InitAnimSet() {
  BuildZombies(*this);
  BuildSoldiers(*this);
}

SpriteManager::AnimSetPtr SpriteManager::FindSprites(const std::string& key) const {
  // find is used rather than operator[], which would add an empty entry for an unknown key.
  auto it = allSprites.find(key);
  return it == allSprites.end() ? nullptr : it->second;
}

// Replacing a set does not free the old one while someone still holds its shared pointer.
void SpriteManager::AddSprites(const std::string& key, AnimSetPtr set) { allSprites[key] = std::move(set); }
