#pragma once
// The base of everything that stands on the tile grid: units, turrets, zombies, buildings
// and mines. It holds what they share (template data, hit points and level, the anchor tile),
// the hooks through which animation and game events reach an actor, the rule by which buffs
// of one kind replace each other, and the way an actor dies and goes back to the pool.
// Actor kinds override the virtual operations.
#include <map>
#include <string>
#include <vector>

#include "base/ActorMatrial.h"
#include "base/ActorType.h"
#include "actors/ActorsComponents.h"
#include "world/GridActor.h"
#include "base/BuffType.h"
#include "actors/OverlapBuff.h"
#include "base/UpgradeType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "base/LanguageKey.h"

class EffectEvent;
class GameBuff;
class LocalizeString;
class SAnimationController;
namespace engine {
class Animator;
class SpriteRenderer;
class Transform;
}  // namespace engine

class GameActor : public engine::ComponentT<GameActor, GridActor> {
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
  void Hit(int damage) override;
  virtual void Heal(int value);
  // Animation events (the sprite animation calls them at their frames).
  void OnAttack() override;
  virtual void OnAttack(GameActor* target);
  void OnRotation(float degree) override;
  void OnEffectEnable(int i) override;
  void OnEffectTargetEnable(int i) override;
  void OnEffectFire(int i) override;
  void OnAnimEnd(float remainder) override;
  virtual void Selected(bool value);
  // The grid tells observer actors of ground actors entering and leaving watched tiles.
  virtual void EnterObserver(GameActor* actor);
  virtual void ExitObserver(GameActor* actor);
  void ObservedEnter(GridActor* actor) final { EnterObserver(static_cast<GameActor*>(actor)); }
  void ObservedExit(GridActor* actor) final { ExitObserver(static_cast<GameActor*>(actor)); }
  int AnimationLevel() const final { return level; }
  ActorMatrial EffectMaterial() const final { return material; }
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

  // ---- read-only views -------------------------------------------------------------
  LocalizeString* LocalizeName() const { return actorName; }
  // The name in a language; LanguageKey::English gives the actor's identity ("Wall").
  const std::string& ActorName(LanguageKey key) const;
  float HitOffsetY() const { return hitOffsetY; }
  bool IsFixed() const { return isFixed; }
  bool IsBase() const { return isBase; }
  bool IsSelectRow() const { return isSelectRow; }
  float DestroyTime() const { return destroyTime; }
  const std::string& DestroyEffect() const { return destroyEffect; }
  // Takes part in the game: its object is in the scene and active. A dead actor waiting in
  // the pool is not in play, although its hit points are full again.
  bool InPlay() const;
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
  float hitOffsetY = 0;
  bool isFixed = false;
  bool isBase = false;
  bool isSelectRow = false;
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
  bool IsReserveActor = false;

 protected:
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

// The grid hands back the actors standing on it as it knows them; every one of them is a
// GameActor.
inline GameActor* AsGameActor(GridActor* actor) { return static_cast<GameActor*>(actor); }
inline const GameActor* AsGameActor(const GridActor* actor) { return static_cast<const GameActor*>(actor); }
