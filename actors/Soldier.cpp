/*
 * Carries a soldier from joining the population to its death or its conversion into a warrior.
 * Init adds the unit's cost and head to the player's totals, and LeavePopulation takes both off
 * again, from Hit on a killing blow or from OnUpgrade. Blows landed in OnAttack feed
 * GainExperience, which may raise the level and with it the reload time. BeginFrame and KeepAim
 * are steps for an infantry unit's frame update: the first yields the time step, the second drops
 * an aim that is gone or dead.
 */
#include "actors/Soldier.h"

#include <algorithm>

#include "actors/ActorManager.h"
#include "actors/GameActorLinks.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/SAnimationController.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

int ResearchLevel(UpgradeType type) {
  PlayerInfo::UpgradeInfo* info = PlayerInfo::Instance()->GetUpgradeInfo(type);
  // A research without a record counts as level 0.
  return info ? info->Level.value() : 0;
}

}  // namespace

float Soldier::DamageFactor() { return GameDatas::AttackPower(ResearchLevel(UpgradeType::InfantryWeapons)); }
int Soldier::Armour() { return GameDatas::DefensePower(ResearchLevel(UpgradeType::InfantryArmor)); }

float Soldier::ReloadDelay(int atLevel) const { return GameDatas::LevelPower(atLevel) * levelWeight; }

void Soldier::Init(int newLevel, int exp) {
  GamePawn::Init(newLevel, exp);
  PlayerInfo* player = PlayerInfo::Instance();
  // The price first: windows that follow the population read it.
  player->Additionalcost += cost;
  player->Population.value(player->Population.value() + 1);
  shootingDelay = ReloadDelay(level);
}

void Soldier::LeavePopulation() {
  PlayerInfo* player = PlayerInfo::Instance();
  player->Additionalcost -= cost;
  player->Population.value(player->Population.value() - 1);
}

void Soldier::Hit(int damage) {
  if (curHP <= 0 || !InPlay()) return;
  // Clamped so that strong armour cannot turn a hit into healing: damage 5 against armour 8 gives
  // 0, not -3.
  int reduced = std::max(0, damage - Armour());
  // Asked before the hit is applied, while curHP still holds the points the blow has to beat.
  bool killing = IsKillingHit(reduced);
  GamePawn::Hit(reduced);
  if (killing) LeavePopulation();
}

// The cast drops the fraction: a factor of 1.5 on an attack power of 5 deals 7.
int Soldier::AttackDamage() const { return static_cast<int>(DamageFactor() * static_cast<float>(attackPower)); }

void Soldier::OnAttack() {
  if (!hasTargets) return;
  int damage = AttackDamage();
  // By index: a hit may end in callbacks that reach back into this soldier.
  for (size_t k = 0; k < targets.size(); ++k) {
    GameActor* t = targets[k].get();
    // A target that left or died since it was listed takes no hit and brings no experience.
    if (!IsPresent(t) || t->CurrHP() <= 0) continue;
    t->Hit(damage);
    GainExperience(GameDatas::Tables().experience.hit);
  }
}

void Soldier::GainExperience(int amount) {
  if (level >= maxLevel) return;
  levelExp += amount;
  int needed = GameDatas::LevelUpExp(level);
  if (levelExp < needed) return;
  // The surplus carries over: with 95 points, 10 more and 100 needed, the soldier rises and keeps
  // 5. One call rises one level at most, so a larger surplus waits for the next hit.
  levelExp -= needed;
  ++level;
  shootingDelay = ReloadDelay(level);
  OnLevelUp();
}

void Soldier::Selected(bool value) {
  GamePawn::Selected(value);
  if (!value) return;
  PlayerInfo* player = PlayerInfo::Instance();
  bool ready = level == maxLevel && player->Biotechnology.value() != nullptr;
  // The conversion stays closed unless this soldier is at its highest level and the player has a
  // biotechnology lab, so the shared record is rewritten at each selection.
  if (PlayerInfo::UpgradeInfo* warrior = player->GetUpgradeInfo(UpgradeType::Warrior)) warrior->IsClose.value(!ready);
  if (isWarrior) actor_links::ActiveUpgradeInfo(UpgradeType::Warrior);
}

void Soldier::OnUpgrade(UpgradeType type) {
  (void)type;  // the HUD offers only the warrior conversion on a soldier
  if (curHP <= 0 || !InPlay()) return;  // a fallen soldier cannot be converted
  engine::Vector3 position = transform().position();
  engine::Quaternion rotation = transform().rotation();
  // The warrior is taken first: without its template the soldier stays as it is.
  engine::GameObject* object = ActorManager::Instance()->ActiveActor("sactors", "S_Warrior", position, rotation);
  GameActor* warrior = object ? object->GetComponent<GameActor>() : nullptr;
  if (!warrior) {
    engine::Debug::LogError("Soldier.OnUpgrade: no warrior to convert " + gameObject()->name + " into");
    if (object) ActorManager::Instance()->DisableActor(object);
    return;
  }

  // The object returns to the pool, so the level, experience and hit points of this life are wiped
  // first; Play below already uses level 1.
  level = 1;
  levelExp = 0;
  curHP = hp;
  if (sAnimator) sAnimator->Play(level, "Idle");
  isSelected = false;
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->RemoveActor(this);
  ActorManager::Instance()->DisableActor(gameObject());
  // No killing hit happens here, so the soldier's place and cost are given back by hand; the
  // warrior's Init then adds its own.
  LeavePopulation();

  warrior->Init(1, 0);
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->AddActor(warrior, true);
  actor_links::SelectHudActor(warrior);
}

std::optional<float> Soldier::BeginFrame() {
  // These events can change the state and remainderTime, so both are read only after this call.
  AdvanceAnimation();  // events fire in here
  if (IsReserveActor) return std::nullopt;
  if (currState == States::Action) {
    ActionAnimationLost();
    return std::nullopt;
  }
  float dt = engine::Time::deltaTime();
  if (GameActor* target = aim.get(); target && IsPresent(target) && target->CurrHP() > 0)
    FaceToward(target->transform().position(), rotationSpeed * dt);
  // The time left over from the last animation counts once, toward reloading and the returned step
  // but not the turn: a 0.02 s frame with 0.01 s left over gives 0.03.
  dt += remainderTime;
  remainderTime = 0;
  if (!isLoad) {
    currShootingDelay -= dt;
    if (currShootingDelay <= 0) isLoad = true;
  }
  return dt;
}

bool Soldier::KeepAim() {
  GameActor* target = aim.get();
  if (target && IsPresent(target) && target->CurrHP() > 0) return true;
  // The next search waits a full AimDelay, which is where an officer's aura makes itself felt.
  findTime = AimDelay;
  aim = nullptr;
  currState = States::Idle;
  return false;
}
