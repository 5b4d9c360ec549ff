/*
 * Runs a warrior's healing, its hit-point bar and its blade storm. MyUpdate arms the storm when
 * the research is complete and the warrior is wounded below the table's limit; the next Action
 * starts the spin. While the storm lasts, OnAttack strikes the tiles around the warrior rather
 * than its target list, and OnAnimEnd counts the turns down. Init and Hit keep the player's
 * population and added cost in step, as a soldier's do.
 */
#include "actors/Warrior.h"

#include <algorithm>

#include "actors/GameActorLinks.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "presentation/EffectEvent.h"
#include "presentation/EffectManager.h"
#include "presentation/SAnimationController.h"
#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"
#include "world/WorldManager.h"

namespace {

bool Researched(UpgradeType type) {
  PlayerInfo::UpgradeInfo* info = PlayerInfo::Instance()->GetUpgradeInfo(type);
  return info && info->IsComplete.value();
}

}  // namespace

void Warrior::Init(int newLevel, int exp) {
  GamePawn::Init(newLevel, exp);
  // A warrior from the pool starts a fresh life: no storm, no bar.
  if (hpBar) actor_links::SubHpBar(this);
  skillTime = GameDatas::Tables().warrior.stormArming;
  skillCount = 0;
  isSkill = false;
  recoveryTime = 1;
  // Cleared only after the test above, which needs the value left from the last life.
  hpBar = false;
  exitTimer = 0;
  PlayerInfo* player = PlayerInfo::Instance();
  // The price first: windows that follow the population read it.
  player->Additionalcost += GameDatas::Tables().warrior.cost;
  player->Population.value(player->Population.value() + 1);
}

void Warrior::MyUpdate() {
  float dt = engine::Time::deltaTime();
  // The arming clock runs only below the hit-point limit and outside a storm; healing above the
  // limit pauses it without resetting it.
  if (Researched(UpgradeType::BladeStorm) && skillCount == 0 && curHP < GameDatas::Tables().warrior.stormHp) {
    skillTime -= dt;
    if (skillTime <= 0) {
      skillCount = GameDatas::Tables().warrior.stormTurns;
      // Added rather than assigned, so the time by which the clock overran counts toward the next
      // storm.
      skillTime += GameDatas::Tables().warrior.stormRearming;
      isSkill = true;
    }
  }
  recoveryTime -= dt;
  // One heal for each second passed, even in a long frame: from 1, a step of 2.5 s leaves -1.5,
  // which heals twice and ends at 0.5.
  while (recoveryTime <= 0) {
    recoveryTime += 1;
    Heal(Researched(UpgradeType::DragonSkin) ? 2 * GameDatas::Tables().warrior.regeneration : GameDatas::Tables().warrior.regeneration);
  }
  // The bar's countdown runs only at full hit points, and each hit taken sets it back to
  // kBarLinger.
  if (hpBar && curHP >= hp) {
    exitTimer -= dt;
    if (exitTimer <= 0) {
      hpBar = false;
      actor_links::SubHpBar(this);
    }
  }
  GamePawn::MyUpdate();
}

void Warrior::Hit(int damage) {
  if (curHP <= 0 || !InPlay()) return;
  PlayerInfo::UpgradeInfo* armor = PlayerInfo::Instance()->GetUpgradeInfo(UpgradeType::InfantryArmor);
  int reduced = std::max(0, damage - GameDatas::DefensePower(armor ? armor->Level.value() : 0));
  bool killing = IsKillingHit(reduced);
  GamePawn::Hit(reduced);
  if (killing) {
    PlayerInfo* player = PlayerInfo::Instance();
    player->Additionalcost -= GameDatas::Tables().warrior.cost;
    player->Population.value(player->Population.value() - 1);
    if (hpBar) actor_links::SubHpBar(this);
    hpBar = false;
  } else if (!hpBar) {
    // A hit that the armour reduced to nothing still brings up the bar.
    actor_links::AddHpBar(this);
    hpBar = true;
  }
  exitTimer = kBarLinger;
}

void Warrior::Action(const std::string& animName, std::span<GameActor* const> list) {
  currState = States::Action;
  std::string name = animName;
  if (skillCount > 0 && isSkill) {
    // Spent at once, so the effect and the "Skill" animation start once per storm, not once per
    // turn.
    isSkill = false;
    EffectManager::Instance()->ActiveEffect("BladeStorm", this, &transform(), EffectManager::FollowingType::StartPosition);
    name = "Skill";
  }
  GamePawn::Action(name, list);
  actor_links::Battle();
}

void Warrior::OnAttack() {
  if (!InStorm()) {
    GamePawn::OnAttack();
    return;
  }
  if (WorldManager::WorldMgr)
    WorldManager::WorldMgr->AttackRange(transform().position(), GameDatas::Tables().warrior.stormRings, ::ActorType::Enemy,
                                           static_cast<int>(attackPower * GameDatas::Tables().warrior.stormDamageShare));
}

void Warrior::OnEffectTargetEnable(int i) {
  if (!InStorm()) {
    GamePawn::OnEffectTargetEnable(i);
    return;
  }
  if (!activeEffect || !WorldManager::WorldMgr) return;
  for (GridActor* enemy : WorldManager::WorldMgr->FindTargetNeighbors(this, ::ActorType::Enemy, false))
    activeEffect->EffectEnable(i, this, enemy);
}

void Warrior::OnAnimEnd(float remainder) {
  bool stormEnds = false;
  if (InStorm()) {
    remainderTime = remainder;
    // With skillCount at 3, the first two animation ends return here and the third goes on to
    // GamePawn::OnAnimEnd.
    if (--skillCount > 0) return;  // the spin goes on
    stormEnds = true;
  }
  GamePawn::OnAnimEnd(remainder);
  // The spin loops: once it is over the warrior stands still (or falls) instead of spinning
  // on while it reloads.
  if (sAnimator && currState != States::Death && (stormEnds || currState == States::Idle)) sAnimator->Play(level, "Idle");
}

// Buffs are ignored on entry and exit alike, so the two stay balanced and AimDelay is untouched.
void Warrior::EnterBuff(GameBuff* buff) { (void)buff; }
void Warrior::ExitBuff(GameBuff* buff) { (void)buff; }
