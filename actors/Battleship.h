#pragma once
// The battleship: an air unit with several guns and no pawn states. Every quarter second it
// shares out the zombies in range among its free guns, one gun per zombie; each gun reloads on
// its own. Once the Nemesis research is done it charges Nemesis energy and, while the charge
// lasts, its guns fire lasers instead of shots.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "actors/GamePawn.h"
#include "actors/MachineComponents.h"
#include "engine/GameObject.h"

class GameLaser;
namespace engine {
struct RefResolver;
}

class Battleship : public engine::ComponentT<Battleship, GamePawn> {
 public:
  // One gun.
  struct MuzzleInfo {
    engine::Transform* muzzle = nullptr;  // where its shots and lasers leave from
    bool IsLoad = true;
    float ShootingDelay = 0;  // seconds left of this gun's reload
    engine::Handle<GameActor> target;
    engine::Handle<GameLaser> Lager;  // the laser this gun is firing, if any
  };

  void Init(int level, int exp) override;
  // Held in reserve: the guns drop their targets and their lasers.
  void Stop() override;
  void MyUpdate() override;
  void Hit(int damage) override;
  void Destory() override;
  void RemapReferences(const engine::CloneMap& map) override;

  const std::vector<MuzzleInfo>& Guns() const { return Muzzles; }
  float NemesisEnergy() const { return nemesisEnergy; }
  bool IsNemesisFire() const { return isNemesisFire; }

  // The guns' reload, the laser's energy and how often an idle ship looks for a target are
  // in the balance tables.

  std::vector<MuzzleInfo> Muzzles;
  std::string EffectKey;         // the shot
  std::string NemesisEffectKey;  // the laser

 protected:
  friend void ::RegisterMachineComponents(engine::ComponentRegistry& registry);

  float nemesisEnergy = 0;  // full from Init on
  bool isNemesisFire = false;

 private:
  void UpdateGun(MuzzleInfo& gun, float dt);
  void Fire(MuzzleInfo& gun, GameActor& target);
  void FireShot(MuzzleInfo& gun, GameActor& target);
  void FireLaser(MuzzleInfo& gun, GameActor& target);
  static void StopLaser(MuzzleInfo& gun);
  // Drops every gun's target and laser: the ship no longer fights.
  void StandDown();
  void ShareOutTargets();

  std::vector<GridActor*> inRange;  // kept so a search does not allocate
};

// Template form of a gun: {"muzzle": {"ref": "Guns/Gun1"}, "IsLoad": true, "ShootingDelay": 0}
bool ReadAny(const nlohmann::json& j, Battleship::MuzzleInfo& out, const engine::RefResolver& refs, std::string& why);
