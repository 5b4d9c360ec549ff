#include "actors/GameActor.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "actors/ActorManager.h"
#include "actors/GameActorLinks.h"
#include "actors/GameBuff.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Prefetch.h"
#include "engine/Transform.h"
#include "localization/LocalizeString.h"
#include "presentation/EffectEvent.h"
#include "presentation/EffectManager.h"
#include "presentation/SAnimation.h"
#include "presentation/SAnimationController.h"
#include "world/WorldManager.h"

void GameActor::Awake() {
  animator = gameObject()->GetComponent<engine::Animator>();
  tf = &transform();
  if (sAnimator && !sAnimator->Owner()) sAnimator->Init(this, sRenderer);
}

void GameActor::OnDestroy() {
  // The object goes away for good (a scene switch, a base actor dropped for a saved game):
  // neither the grid nor the pool may keep pointing at it.
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->RemoveActor(this);
  if (ActorManager::Exists()) ActorManager::Instance()->Forget(this);
}

void GameActor::Init(int newLevel, int exp) {
  tf = &transform();
  // This object and its active children; an actor from the pool usually finds the same ones
  // as in its last life, and then keeps its table instead of building it again.
  foundEffectEvents.clear();
  gameObject()->GetComponentsInChildren(foundEffectEvents);
  if (foundEffectEvents != effectEventsFrom) {
    effectEvents.clear();
    for (EffectEvent* e : foundEffectEvents) effectEvents[e->EffectName] = e;
    effectEventsFrom = foundEffectEvents;
  }
  level = newLevel;
  levelExp = exp;
  if (sAnimator) {
    if (!sAnimator->Owner()) sAnimator->Init(this, sRenderer);
    sAnimator->Play(level, "Idle");
  }
  IsReserveActor = false;
  ++deathSerial;  // a removal still pending from an earlier death no longer applies
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->AddActor(this, true);
  curHP = hp;
}

void GameActor::Stop() { IsReserveActor = true; }
void GameActor::Play() { IsReserveActor = false; }
void GameActor::Repair() {
  // The dead stay dead: a repaired body would stand off the grid and never reach the pool.
  if (curHP <= 0 || !InPlay()) return;
  curHP = hp;
}
bool GameActor::IsUpgrade() { return false; }

bool GameActor::OnUpgrade() {
  ++level;
  return true;
}

void GameActor::OnUpgrade(UpgradeType type) { (void)type; }
void GameActor::MyUpdate() {}

void GameActor::Hit(int damage) {
  // Hits are dealt only to the living in play (a pooled actor has full hit points again),
  // and a hit cannot heal.
  if (damage <= 0 || curHP <= 0 || !InPlay()) return;
  curHP -= damage;
  if (actorType == ::ActorType::Player) actor_links::PlayerHit(this);
  if (curHP > 0) return;
  Die();
}

void GameActor::Die() {
  if (actorType == ::ActorType::Player) actor_links::PlayerLost(this);
  PlayAnimation("Death");
  if (WorldManager::WorldMgr) WorldManager::WorldMgr->RemoveActor(this);
  if (destroyTime <= 0) {
    Destory();
  } else {
    unsigned serial = deathSerial;
    Invoke(
        [this, serial] {
          // Only the death that scheduled it, and only while the actor is still dead.
          if (serial == deathSerial && curHP <= 0) Destory();
        },
        destroyTime);
  }
  if (!destroyEffect.empty()) EffectManager::Instance()->ActiveEffect(destroyEffect, this, transform().position());
}

void GameActor::Heal(int value) {
  if (curHP <= 0 || value <= 0 || !InPlay()) return;
  curHP = static_cast<int>(std::min<long long>(hp, static_cast<long long>(curHP) + value));
}

void GameActor::OnAttack() {}
void GameActor::OnAttack(GameActor* target) { (void)target; }
void GameActor::OnRotation(float degree) { (void)degree; }
void GameActor::OnEffectEnable(int i) { (void)i; }
void GameActor::OnEffectTargetEnable(int i) { (void)i; }
void GameActor::OnEffectFire(int i) { (void)i; }
void GameActor::OnAnimEnd(float remainder) { remainderTime = remainder; }
void GameActor::Selected(bool value) { isSelected = value; }
void GameActor::EnterObserver(GameActor* actor) { (void)actor; }
void GameActor::ExitObserver(GameActor* actor) { (void)actor; }

namespace {

// The entry of highest level, the first among equals; -1 when there is none.
int StrongestBuff(const std::vector<OverlapBuff>& list) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (!list[static_cast<size_t>(i)].buff) continue;
    if (best < 0 || list[static_cast<size_t>(i)].buff->BuffLevel > list[static_cast<size_t>(best)].buff->BuffLevel) best = i;
  }
  return best;
}

// The entry now in effect, or -1.
int BuffInUse(const std::vector<OverlapBuff>& list) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i)
    if (list[static_cast<size_t>(i)].IsUse) return i;
  return -1;
}

}  // namespace

void GameActor::EnterBuff(GameBuff* buff) {
  if (!buff || buff->BuffType >= ::BuffType::Overlap || !InPlay()) return;
  std::vector<OverlapBuff>& list = nonOverlapBuffs[buff->BuffType];
  for (const OverlapBuff& o : list)
    if (o.buff == buff) return;
  list.push_back({buff, false});
  // Enter and Exit may touch other buff kinds of this actor, so the list is found again.
  if (int used = BuffInUse(list); used >= 0) {
    list[static_cast<size_t>(used)].IsUse = false;
    list[static_cast<size_t>(used)].buff->Exit(this);
  }
  std::vector<OverlapBuff>& again = nonOverlapBuffs[buff->BuffType];
  if (int best = StrongestBuff(again); best >= 0) {
    again[static_cast<size_t>(best)].IsUse = true;
    again[static_cast<size_t>(best)].buff->Enter(this);
  }
}

void GameActor::ExitBuff(GameBuff* buff) {
  if (!buff || buff->BuffType >= ::BuffType::Overlap) return;
  auto found = nonOverlapBuffs.find(buff->BuffType);
  if (found == nonOverlapBuffs.end()) return;
  std::vector<OverlapBuff>* list = &found->second;
  if (int used = BuffInUse(*list); used >= 0) {
    (*list)[static_cast<size_t>(used)].IsUse = false;
    (*list)[static_cast<size_t>(used)].buff->Exit(this);
    list = &nonOverlapBuffs[buff->BuffType];
  }
  auto entry = std::find_if(list->begin(), list->end(), [buff](const OverlapBuff& o) { return o.buff == buff; });
  if (entry != list->end()) list->erase(entry);
  if (int best = StrongestBuff(*list); best >= 0) {
    (*list)[static_cast<size_t>(best)].IsUse = true;
    (*list)[static_cast<size_t>(best)].buff->Enter(this);
  }
}

int GameActor::LevelCount() const {
  std::vector<SAnimation*> anims;
  gameObject()->GetComponentsInChildren(anims, true);
  int highest = 0;
  for (const SAnimation* anim : anims) highest = std::max(highest, anim->Level());
  if (highest > 0) return highest;
  // Buildings show their level by one model per level, named "Level1", "Level2", ...
  std::set<int> looks;
  std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
    const std::string& name = t.gameObject()->name;
    if (name.size() > 5 && name.size() < 9 && name.compare(0, 5, "Level") == 0 &&
        std::all_of(name.begin() + 5, name.end(), [](unsigned char c) { return std::isdigit(c); }))
      looks.insert(std::stoi(name.substr(5)));
    for (const engine::Transform* child : t.Children()) walk(*child);
  };
  walk(gameObject()->transform());
  int n = 0;
  while (looks.count(n + 1)) ++n;
  return std::max(n, 1);
}

void GameActor::Destory() {
  if (isSelected) {
    actor_links::ClearHudSelection();
    isSelected = false;
  }
  ActorManager::Instance()->DisableActor(gameObject());
  level = 1;
  levelExp = 0;
  curHP = hp;
  // A pooled actor looks fresh when it is handed out again.
  if (sAnimator) sAnimator->Play(1, "Idle");
}

bool GameActor::PlayAnimation(const std::string& name) {
  if (sAnimator) {
    sAnimator->Play(level, name);
    return true;
  }
  if (animator) {
    animator->Play(name);
    return true;
  }
  return false;
}

bool GameActor::InPlay() const {
  const engine::GameObject* object = gameObject();
  return object && object->activeInHierarchy();
}

const std::string& GameActor::ActorName(LanguageKey language) const {
  static const std::string none;
  return actorName ? actorName->Text(language) : none;
}

EffectEvent* GameActor::FindEffectEvent(const std::string& name) const {
  auto it = effectEvents.find(name);
  return it == effectEvents.end() ? nullptr : it->second;
}

const std::vector<OverlapBuff>* GameActor::Buffs(::BuffType type) const {
  auto it = nonOverlapBuffs.find(type);
  return it == nonOverlapBuffs.end() ? nullptr : &it->second;
}

void GameActor::PrefetchParts() const {
  engine::PrefetchLines(gameObject(), sizeof(engine::GameObject));
  if (sAnimator) engine::PrefetchLines(sAnimator, sizeof(SAnimationController));
}

void GameActor::PrefetchAnimation() const {
  if (sAnimator) sAnimator->PrefetchPlaying();
}
