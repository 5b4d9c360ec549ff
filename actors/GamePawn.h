#pragma once
// The base of every actor that fights: infantry, machines, turrets and zombies. A small state
// machine searches the grid for an enemy, turns toward it, plays the attack animation and
// waits for its reload, again and again until the target is gone. The pawn never times its
// own attack: the animation's events deal the damage, show the effects and end the action.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "actors/GameActor.h"
#include "actors/PawnComponents.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class SAnimation;

class GamePawn : public engine::ComponentT<GamePawn, GameActor> {
 public:
  enum class States : std::int32_t {
    Idle = 0,
    Run = 1,  // zombies only
    Aim = 2,
    Action = 3,
    Hit = 4,     // never entered
    Rotate = 5,  // never entered
    Death = 6,
  };

  GamePawn() = default;

  void Init(int level, int exp) override;
  // Held in reserve (being dragged): aim and targets are dropped, the state is kept.
  void Stop() override;
  void MyUpdate() override;
  void Hit(int damage) override;
  // Animation events.
  void OnAttack() override;
  void OnAttack(GameActor* target) override;
  void OnRotation(float degree) override;
  void OnEffectEnable(int i) override;
  void OnEffectTargetEnable(int i) override;
  void OnEffectFire(int i) override;
  void OnAnimEnd(float remainder) override;
  // Starts the action of that name on the targets: plays its animation, whose events do the
  // rest. Refused (state unchanged) when the pawn carries no effect event of that name; the
  // targets are taken either way.
  virtual void Action(const std::string& animName, std::span<GameActor* const> targets);

  // ---- read-only views -------------------------------------------------------------
  engine::Transform* MuzzleTF() const { return muzzleTF; }
  int AttackPower() const { return attackPower; }
  int RaderRange() const { return raderRange; }
  float ShootingDelay() const { return shootingDelay; }
  float Speed() const { return speed; }
  States CurrState() const { return currState; }
  GameActor* Aim() const { return aim.get(); }
  bool IsLoad() const { return isLoad; }
  float FindTime() const { return findTime; }
  float CurrShootingDelay() const { return currShootingDelay; }
  // Whether an action's target array is held, and its entries (absent ones as nullptr).
  bool HasTargets() const { return hasTargets; }
  std::vector<GameActor*> Targets() const;

  // Pause before the next search once a target is lost or killed; template value.
  float AimDelay = 0;

 protected:
  friend void ::RegisterPawnComponents(engine::ComponentRegistry& registry);

  void Awake() override;

  // An actor that still takes part in the game: its object exists and is active. A dead
  // actor that went back to the pool is not present, though its hit points are full again.
  static bool IsPresent(GameActor* actor);
  // Whether a hit of this much damage kills the actor now (it is alive, in play, and the
  // damage is at least its hit points).
  bool IsKillingHit(int damage) const;
  // At the end of an action: whether to attack the same targets again once reloaded (every
  // present target still alive).
  virtual bool StaysOnTargets() const;
  // Hits every present, living target of the action in array order.
  void HitTargets(int damage);
  // Turns toward a world point: the sprite animator's facing, or the model's orientation
  // (turning by at most maxRadians when that is above 0, else at once).
  void FaceToward(engine::Vector3 point, float maxRadians);
  // In Action, but the sprite animator no longer plays the action's animation (it ended
  // without an AnimEnd event): ends the action so the pawn fights on. True when it did.
  bool ActionAnimationLost();
  // The fight of one frame once the pawn is free to act: turns toward its aim (by turnDt's
  // worth), reloads, searches every searchInterval seconds while idle and attacks the aimed
  // target once loaded.
  void FightStep(float turnDt, float dt, float searchInterval);
  // The first enemy on the ground within the radar's rings, nearest first.
  GameActor* SearchEnemy();
  // The attack on the aimed, living target: the "Attack" action on it alone.
  virtual void AttackAimed(GameActor& target);
  // Advances the sprite animation by this frame; its events call back into the pawn.
  void AdvanceAnimation();
  // The pawn's Action; `battle` tells the game controller that a fight goes on (mining
  // does not).
  void StartAction(const std::string& animName, std::span<GameActor* const> targets, bool battle);
  void SetTargets(std::span<GameActor* const> list);
  void ClearTargets();

  // A search that found nothing reads only the grid within some reach of the pawn's tile; as
  // long as the grid's change stamp there stays the same, asking again would find nothing
  // again, so a waiting crowd does not redo its searches.
  struct QuietSearch {
    int x = 0, y = 0, reach = -1;
    std::uint64_t stamp = 0;
    bool Holds(int atX, int atY, int atReach, std::uint64_t now) const {
      return reach == atReach && x == atX && y == atY && stamp == now;
    }
  };
  QuietSearch quietSearch;

  // ---- template data ---------------------------------------------------------------
  engine::GameObject* muzzle = nullptr;  // where shots leave; optional
  engine::Transform* muzzleTF = nullptr;
  float offsetRot = 0;  // degrees added to the sprite facing when the muzzle is turned
  float speed = 0;      // world units per second; only zombies run
  int attackPower = 0;
  float rotationSpeed = 60;  // radians per second for model pawns; 0 or less turns at once

  // ---- state -----------------------------------------------------------------------
  States currState = States::Idle;
  int raderRange = 5;         // search radius in tiles
  float shootingDelay = 0.1f;  // reload after an attack animation ends
  float currShootingDelay = 0;
  bool isLoad = false;
  engine::Handle<GameActor> aim;
  // The targets of the action in progress. hasTargets false stands for "no array"; the
  // vector keeps its capacity so that attacks do not allocate once warm.
  std::vector<engine::Handle<GameActor>> targets;
  bool hasTargets = false;
  float findTime = 0;

 private:
  const SAnimation* actionAnim = nullptr;  // what the sprite animator played for the action
  bool reportedLostAction = false;
};
