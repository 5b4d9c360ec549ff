#pragma once
// The base of everything that stands on the tile grid: units, turrets, zombies, buildings
// and mines. It holds what they share (template data, hit points and level, the anchor tile),
// the hooks through which animation and game events reach an actor, the rule by which buffs
// of one kind replace each other, and the way an actor dies and goes back to the pool.
// Actor kinds override the virtual operations.
#include <map>
#include <string>
#include <vector>

#include "actors/ActorMatrial.h"
#include "actors/ActorType.h"
#include "actors/ActorsComponents.h"
#include "actors/BuffType.h"
#include "actors/GameActorEvent.h"
#include "actors/OverlapBuff.h"
#include "actors/UpgradeType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "localization/LanguageKey.h"
#include "world/TileActorList.h"

class EffectEvent;
class GameBuff;
class LocalizeString;
class SAnimationController;
namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

class GameActor : public engine::ComponentT<GameActor> {
 public:
  GameActor() = default;

  // ---- the actor's life ------------------------------------------------------------
  // Makes a pooled actor take part: on the grid at its position, full hit points.
  virtual void Init(int level, int exp);
  virtual void Stop();  // held in reserve (being placed, dragged)
  virtual void Play();  // taking part again
  virtual void Repair();
  // Whether the player can level it up now; kinds that can be levelled answer.
  virtual bool IsUpgrade();
  // The highest level the kind can reach in play (infantry by experience); the packer
  // checks that a template has its animations up to it.
  virtual int MaxLevel() const { return 1; }
  virtual bool OnUpgrade();
  virtual void OnUpgrade(UpgradeType type);
  // Once per frame while active, called by the actor pool.
  virtual void MyUpdate();
  virtual void Hit(int damage);
  virtual void Heal(int value);
  // Animation events (the sprite animation calls them at their frames).
  virtual void OnAttack();
  virtual void OnAttack(GameActor* target);
  virtual void OnRotation(float degree);
  virtual void OnEffectEnable(int i);
  virtual void OnEffectTargetEnable(int i);
  virtual void OnEffectFire(int i);
  virtual void OnAnimEnd(float remainder);
  virtual void Selected(bool value);
  // The grid tells observer actors of ground actors entering and leaving watched tiles.
  virtual void EnterObserver(GameActor* actor);
  virtual void ExitObserver(GameActor* actor);
  // Of the buffs of one kind, only the one of highest level is in effect.
  virtual void EnterBuff(GameBuff* buff);
  virtual void ExitBuff(GameBuff* buff);
  // Back to the pool: inactive, level 1, full hit points.
  virtual void Destory();
  // How many levels the kind has; levels run from 1: the highest level of its sprite
  // animations, or of its "Level1", "Level2", ... models; 1 when it has neither. Works on a
  // template as on an actor; kinds with a lower cap of their own answer for themselves.
  // Scenarios and saved games are held to it.
  virtual int LevelCount() const;

  // Tells every tile the actor covers that it left; false when it stood on none.
  bool CallComeout();

  // ---- read-only views -------------------------------------------------------------
  LocalizeString* LocalizeName() const { return actorName; }
  // The name in a language; LanguageKey::English gives the actor's identity ("Wall").
  const std::string& ActorName(LanguageKey key) const;
  ::ActorType ActorType() const { return actorType; }
  ActorMatrial Material() const { return material; }
  int HP() const { return hp; }
  float HitOffsetY() const { return hitOffsetY; }
  int SizeMinX() const { return sizeMinX; }
  int SizeMaxX() const { return sizeMaxX; }
  int SizeMinY() const { return sizeMinY; }
  int SizeMaxY() const { return sizeMaxY; }
  bool IsAir() const { return isAir; }
  bool IsFixed() const { return isFixed; }
  bool IsBase() const { return isBase; }
  bool IsObserver() const { return isObserver; }
  int ObserverRange() const { return observerRange; }
  bool IsSelectRow() const { return isSelectRow; }
  const std::string& SelectedName() const { return selectedName; }
  float DestroyTime() const { return destroyTime; }
  const std::string& DestroyEffect() const { return destroyEffect; }
  int CurrHP() const { return curHP; }
  // Takes part in the game: its object is in the scene and active. A dead actor waiting in
  // the pool is not in play, although its hit points are full again.
  bool InPlay() const;
  void CurrHP(int value) { curHP = value; }
  int Level() const { return level; }
  int LevelExp() const { return levelExp; }
  bool IsSelected() const { return isSelected; }
  SAnimationController* SAnimator() const { return sAnimator; }
  // Bytes from the start of an actor that its frame reads (the largest actor's own fields;
  // a memory layout figure, not a rule).
  static constexpr std::size_t kFrameBytes = 768;
  // Asks the cache for the scene object and animation controller, then for the animation
  // playing: hints that change nothing.
  void PrefetchParts() const;
  void PrefetchAnimation() const;
  engine::SpriteRenderer* SRenderer() const { return sRenderer; }
  engine::Animator* ModelAnimator() const { return animator; }
  // The effect events of the actor by name, as indexed by Init.
  EffectEvent* FindEffectEvent(const std::string& name) const;
  // The buffs of a kind on the actor, in arrival order (the one in effect has IsUse).
  const std::vector<OverlapBuff>* Buffs(::BuffType type) const;

  // ---- state the grid and the pool write ----------------------------------------------
  std::string key;  // the pool key the actor was made under
  // Every tile the actor covers is subscribed; raised when the actor leaves its tiles.
  GameActorEvent Comeout;
  // Its places in the lists of the tiles it covers, kept by the tiles.
  TileSlots tileSlots;

 protected:
  friend void ::RegisterActorsComponents(engine::ComponentRegistry& registry);

  void Awake() override;
  void OnDestroy() override;

  // Plays a named animation: on the sprite animator at the current level, else on the
  // model animator by state name. False when the actor has neither.
  bool PlayAnimation(const std::string& name);
  // The death steps of a hit that left no hit points: the death animation, off the grid,
  // back to the pool now or after the destroy time, the destroy effect. Kinds that add to a
  // death (the Command Center's last window) call it from their own Hit.
  void Die();

  // ---- template data ---------------------------------------------------------------
  LocalizeString* actorName = nullptr;
  ActorMatrial material = ActorMatrial::skin;
  int hp = 1;
  float hitOffsetY = 0;
  int sizeMinX = 0;
  int sizeMaxX = 0;
  int sizeMinY = 0;
  int sizeMaxY = 0;
  bool isFixed = false;
  bool isBase = false;
  bool isObserver = false;
  int observerRange = 5;
  bool isSelectRow = false;
  std::string selectedName;
  float destroyTime = 5;
  std::string destroyEffect;

  // ---- state -----------------------------------------------------------------------
  int levelExp = 0;
  bool isSelected = false;
  engine::Animator* animator = nullptr;
  std::map<std::string, EffectEvent*> effectEvents;
  std::vector<EffectEvent*> effectEventsFrom, foundEffectEvents;  // the table's sources; scratch
  EffectEvent* activeEffect = nullptr;
  std::map<::BuffType, std::vector<OverlapBuff>> nonOverlapBuffs;

 private:
  friend class ActorManager;
  // Counts deaths, so that a removal scheduled for one death never takes back the actor
  // after it was handed out and initialised again.
  unsigned deathSerial = 0;

  // ---- read on every frame ----------------------------------------------------------
  // Last in the class, next to the per-frame fields of the kinds made from it, so that an
  // actor's frame reads as few cache lines as can be.
 public:
  int TileX = 0;  // anchor column
  int TileY = 0;  // anchor row
  bool IsReserveActor = false;

 protected:
  ::ActorType actorType = ::ActorType::Player;
  bool isAir = false;
  int curHP = 0;
  int level = 1;
  float remainderTime = 0;
  SAnimationController* sAnimator = nullptr;
  engine::SpriteRenderer* sRenderer = nullptr;
  engine::Transform* tf = nullptr;

 private:
  // Waiting in the pool (the pool never holds an object twice).
  bool isPooled = false;
  size_t activeSlot = 0;  // its place in the actor pool's list of actors, for a quick goodbye
};
