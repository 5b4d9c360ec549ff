/*
 * Runs the ship's guns from one per-frame update: MyUpdate charges the energy, steps each gun and,
 * when the search clock runs out, lets ShareOutTargets hand enemies to free guns. Fire then picks
 * a shot, which starts a reload, or a laser, which burns until its target or the energy is gone.
 * The guns all draw on one nemesisEnergy. Init, Stop, a deadly Hit and Destory go through
 * StandDown to drop targets and lasers.
 */
#include "actors/Battleship.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/CloneMap.h"
#include "engine/ComponentRegistry.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/EffectManager.h"
#include "actors/GameLaser.h"
#include "actors/GameProjectile.h"
#include "presentation/SAnimationController.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

bool NemesisResearched() {
  const PlayerInfo::UpgradeInfo* info = PlayerInfo::Instance()->GetUpgradeInfo(UpgradeType::Nemesis);
  return info && info->IsComplete.value();
}

}  // namespace

void Battleship::Init(int newLevel, int exp) {
  StandDown();
  GamePawn::Init(newLevel, exp);
  // A ship from the pool starts charged, with every gun loaded.
  nemesisEnergy = GameDatas::Tables().battleship.nemesisFull;
  // The energy is full but the mode is off: with the research done, the first MyUpdate out of
  // reserve finds the charge full and switches it on.
  isNemesisFire = false;
  findTime = 0;
  for (MuzzleInfo& gun : Muzzles) {
    gun.IsLoad = true;
    gun.ShootingDelay = 0;
  }
}

void Battleship::Stop() {
  IsReserveActor = true;
  // A laser hits its target until it is released: a ship being dragged must not keep firing.
  StandDown();
}

void Battleship::Hit(int damage) {
  GamePawn::Hit(damage);
  if (currState == States::Death) StandDown();  // a wreck fires no more
}

void Battleship::Destory() {
  StandDown();
  GamePawn::Destory();
}

void Battleship::StandDown() {
  for (MuzzleInfo& gun : Muzzles) {
    gun.target = nullptr;
    StopLaser(gun);
  }
}

void Battleship::StopLaser(MuzzleInfo& gun) {
  if (GameLaser* laser = gun.Lager.get()) laser->DeleteEffect();
  gun.Lager = nullptr;
}

void Battleship::MyUpdate() {
  AdvanceAnimation();
  if (IsReserveActor) {
    if (sAnimator) sAnimator->Rotation(transform().position());
    return;
  }
  if (currState == States::Death) return;

  float dt = engine::Time::deltaTime();
  findTime -= dt;
  if (NemesisResearched()) {
    nemesisEnergy += GameDatas::Tables().battleship.nemesisCharge * dt;
    // Laser mode starts only at a full charge and then lasts until the energy reaches 0, so a
    // partial charge does not switch it back on.
    if (nemesisEnergy >= GameDatas::Tables().battleship.nemesisFull) {
      nemesisEnergy = GameDatas::Tables().battleship.nemesisFull;
      isNemesisFire = true;
    }
  }
  for (MuzzleInfo& gun : Muzzles) UpdateGun(gun, dt);
  // Checked after the guns because UpdateGun is what drains the energy.
  if (isNemesisFire && nemesisEnergy <= 0) isNemesisFire = false;

  if (findTime > 0) return;
  ShareOutTargets();
  // Adding the interval rather than setting it keeps the rhythm: with 0.25, a clock at -0.02 goes
  // to 0.23, not 0.25.
  findTime += GameDatas::Tables().searchIntervals.battleship;
}

void Battleship::UpdateGun(MuzzleInfo& gun, float dt) {
  if (gun.Lager.get()) {
    // Drained once per firing gun: three lasers use it up three times as fast as one.
    nemesisEnergy -= GameDatas::Tables().battleship.nemesisDrain * dt;
    GameActor* t = gun.target.get();
    if (!t || !IsPresent(t) || t->CurrHP() < 1 || nemesisEnergy <= 0) {
      gun.target = nullptr;
      StopLaser(gun);
    }
    return;
  }
  // A laser released from elsewhere (the effects were cleared) leaves its gun free.
  gun.Lager = nullptr;
  if (gun.IsLoad) return;
  gun.ShootingDelay -= dt;
  if (gun.ShootingDelay > 0) return;
  gun.IsLoad = true;
  // Shots go on at the same target, without a new range check, until it is dead or not present;
  // only then is the gun free for the next search.
  GameActor* t = gun.target.get();
  if (!t || !IsPresent(t) || t->CurrHP() < 1) {
    gun.target = nullptr;
    return;
  }
  Fire(gun, *t);
}

// With A, A, B in range and three free guns, the first takes A, the repeat is skipped, the second
// takes B and the third waits for the next search.
void Battleship::ShareOutTargets() {
  auto isFree = [](const MuzzleInfo& g) { return g.IsLoad && !g.target.get(); };
  // Every gun busy: nothing a search could change.
  if (!WorldManager::WorldMgr || std::none_of(Muzzles.begin(), Muzzles.end(), isFree)) return;
  WorldManager::WorldMgr->FindActors(TileX, TileY, ::ActorType::Enemy, raderRange, inRange);
  for (size_t i = 0; i < inRange.size(); ++i) {
    GameActor* enemy = AsGameActor(inRange[i]);
    if (enemy->CurrHP() < 1) continue;
    // An enemy covering several tiles is listed once per tile, and one already under fire
    // from an earlier search keeps its gun: one gun per enemy.
    bool taken = std::find(inRange.begin(), inRange.begin() + static_cast<std::ptrdiff_t>(i), inRange[i]) !=
                 inRange.begin() + static_cast<std::ptrdiff_t>(i);
    for (const MuzzleInfo& gun : Muzzles)
      if (gun.target.get() == enemy) taken = true;
    if (taken) continue;
    auto free = std::find_if(Muzzles.begin(), Muzzles.end(), isFree);
    if (free == Muzzles.end()) break;
    free->target = enemy;
    Fire(*free, *enemy);
  }
}

void Battleship::Fire(MuzzleInfo& gun, GameActor& target) {
  if (isNemesisFire) FireLaser(gun, target);
  else FireShot(gun, target);
}

void Battleship::FireShot(MuzzleInfo& gun, GameActor& target) {
  gun.ShootingDelay = GameDatas::Tables().battleship.gunReload;
  gun.IsLoad = false;
  engine::Transform* from = gun.muzzle ? gun.muzzle : &transform();
  engine::GameObject* shot =
      EffectManager::Instance()->ActiveEffect(EffectKey, this, from, EffectManager::FollowingType::StartPosition);
  if (auto* projectile = shot ? shot->GetComponent<GameProjectile>() : nullptr) projectile->Fire(&target);
}

void Battleship::FireLaser(MuzzleInfo& gun, GameActor& target) {
  engine::Transform* from = gun.muzzle ? gun.muzzle : &transform();
  engine::GameObject* beam =
      EffectManager::Instance()->ActiveEffect(NemesisEffectKey, this, from, EffectManager::FollowingType::StartPosition);
  GameLaser* laser = beam ? beam->GetComponent<GameLaser>() : nullptr;
  if (!laser) {
    // No laser to fire: the gun fights on with shots rather than falling silent.
    FireShot(gun, target);
    return;
  }
  // IsLoad stays true while the laser burns, so a gun whose laser UpdateGun stops is free at once,
  // with no reload.
  gun.Lager = laser;
  laser->Fire(from, &target);
}

void Battleship::RemapReferences(const engine::CloneMap& map) {
  GamePawn::RemapReferences(map);
  for (MuzzleInfo& gun : Muzzles) map.Remap(gun.muzzle);
}

bool ReadAny(const nlohmann::json& j, Battleship::MuzzleInfo& out, const engine::RefResolver& refs, std::string& why) {
  if (!j.is_object()) return why = "expected an object", false;
  for (auto& [key, value] : j.items()) {
    bool ok = true;
    if (key == "muzzle") ok = engine::fields::ReadAny(value, out.muzzle, refs, why);
    else if (key == "IsLoad") ok = engine::fields::ReadAny(value, out.IsLoad, refs, why);
    else if (key == "ShootingDelay") ok = engine::fields::ReadAny(value, out.ShootingDelay, refs, why);
    else why = "no gun field \"" + key + "\"", ok = false;
    // The failing key is put in front of the reason: an unknown key foo gives foo: no gun field
    // "foo". Keys read before it stay written in out.
    if (!ok) return why = key + ": " + why, false;
  }
  return true;
}
