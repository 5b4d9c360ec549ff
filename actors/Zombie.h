#pragma once
// The enemy. Every zombie kind is this one class; the kinds differ only by their templates
// ("S_Zombie_1" … "S_Zombie_49": hit points, speed, attack power, pause between attacks,
// animations, whether it can reach flying units). A zombie walks tile by tile toward the
// nearest player actor it is aware of, or down the rings toward the Command Center, attacks
// whatever player actor stands next to it, never reloads, and counts a kill when it dies.
#include "actors/GamePawn.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class Zombie : public engine::ComponentT<Zombie, GamePawn> {
 public:
  Zombie() = default;

  // Starts with three times the template's hit points, aimed at the Command Center.
  void Init(int level, int exp) override;
  void MyUpdate() override;
  // A killing hit counts one kill; hits on a dead zombie change nothing.
  void Hit(int damage) override;
  void OnAttack() override;
  void OnAttack(GameActor* target) override;
  void OnAnimEnd(float remainder) override;

  bool IsAirAttack() const { return isAirAttack; }
  GameActor* MainTarget() const { return mainTarget.get(); }
  // Centre of the tile the zombie is walking to.
  engine::Vector3 TargetPoint() const { return targetPoint; }

  // How far a zombie looks for a player actor and how often while idle: the balance tables'
  // "zombie" record.

 protected:
  friend void ::RegisterPawnComponents(engine::ComponentRegistry& registry);

 private:
  // A player actor on an adjacent tile (a flying one only for kinds that reach the air).
  GameActor* FindNeighbor();
  // Faces the neighbour and starts "Attack" on it ("AttackA" on a flying one); false when
  // the kind has no such attack.
  bool AttackNeighbor(GameActor* neighbor);
  // The next tile toward a watched player actor, else down the rings toward the Command
  // Center; the grid moves the zombie's registration and writes the tile's centre.
  bool FindNextTile();
  // What the searches above read: the tiles up to kSearchReach from the zombie's own (the
  // way around a blocked ring looks two tiles sideways and one beyond) and the centre tile.
  std::uint64_t SearchStamp() const;
  // Follows from the shape of the search above, not a rule to tune.
  static constexpr int kSearchReach = 3;

  bool isAirAttack = false;  // can attack and chase flying units; template value
  engine::Handle<GameActor> mainTarget;
  engine::Vector3 targetPoint;
};
