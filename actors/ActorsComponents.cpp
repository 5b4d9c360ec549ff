/*
 * Enters the actor-side components into the engine's registry, pairing the string names that
 * templates write with the C++ types and members they set. Weapons come first, then GameActor,
 * then the building, pawn, machine and infantry families through their own Register functions.
 * Base names a parent by its registered string. Animator is the one entry here guarded by a
 * lookup, so an earlier registration of that name is kept.
 */
#include "actors/ActorsComponents.h"

#include "actors/ActorManager.h"
#include "actors/BuildingComponents.h"
#include "actors/GameActor.h"
#include "actors/GameBuff.h"
#include "actors/GameBuilding.h"
#include "actors/InfantryComponents.h"
#include "actors/MachineComponents.h"
#include "actors/PawnComponents.h"
#include "engine/Animator.h"
#include "engine/LineRenderer.h"
#include "actors/GameEmitter.h"
#include "actors/GameLaser.h"
#include "actors/GameProjectile.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteRenderer.h"
#include "localization/LocalizeString.h"  // the actor name field
#include "presentation/SAnimationController.h"

// A field's string and its member pointer are independent: a member can be renamed while its
// string stays, but changing the string cuts off the templates that use it.
void RegisterActorsComponents(engine::ComponentRegistry& registry) {
  // Weapons: what a shot does on arrival is the actors' business.
  registry.Register<GameProjectile>("GameProjectile")
      .Base("GameEffect")
      .Field("speed", &GameProjectile::speed)
      .Field("collisionKey", &GameProjectile::collisionKey)
      .Field("isTargetRotation", &GameProjectile::isTargetRotation)
      .Field("isDeleteAfterConflict", &GameProjectile::isDeleteAfterConflict)
      .Field("isTargetAttack", &GameProjectile::isTargetAttack)
      .Field("deleteAfters", &GameProjectile::deleteAfters);
  // The laser's key is registered as CollisionKey and the projectile's as collisionKey; the two
  // strings differ in their first letter.
  registry.Register<GameLaser>("GameLaser")
      .Base("GameEffect")
      .Field("LineRenderers", &GameLaser::LineRenderers)
      .Field("CollisionKey", &GameLaser::CollisionKey)
      .Field("AttackPower", &GameLaser::AttackPower);
  registry.Register<GameEmitter>("GameEmitter")
      .Field("emitterType", &GameEmitter::emitterType)
      .Field("muzzle", &GameEmitter::muzzle)
      .Field("muzzleFlasheKey", &GameEmitter::muzzleFlasheKey)
      .Field("projectileKey", &GameEmitter::projectileKey)
      .Field("power", &GameEmitter::power)
      .Field("rateOfFire", &GameEmitter::rateOfFire);
  // These are set-up values. The state ActorManager keeps on an actor, such as key, activeSlot and
  // isPooled, has no field here. A derived Init may replace a value: Energy's sets hp from its
  // level, whatever the template gave.
  registry.Register<GameActor>("GameActor")
      .Field("actorName", &GameActor::actorName)
      .Field("actorType", &GameActor::actorType)
      .Field("material", &GameActor::material)
      .Field("hp", &GameActor::hp)
      .Field("hitOffsetY", &GameActor::hitOffsetY)
      .Field("sizeMinX", &GameActor::sizeMinX)
      .Field("sizeMaxX", &GameActor::sizeMaxX)
      .Field("sizeMinY", &GameActor::sizeMinY)
      .Field("sizeMaxY", &GameActor::sizeMaxY)
      .Field("isAir", &GameActor::isAir)
      .Field("isFixed", &GameActor::isFixed)
      .Field("isBase", &GameActor::isBase)
      .Field("isObserver", &GameActor::isObserver)
      .Field("observerRange", &GameActor::observerRange)
      .Field("isSelectRow", &GameActor::isSelectRow)
      .Field("selectedName", &GameActor::selectedName)
      .Field("destroyTime", &GameActor::destroyTime)
      .Field("destroyEffect", &GameActor::destroyEffect)
      .Field("sAnimator", &GameActor::sAnimator)
      .Field("sRenderer", &GameActor::sRenderer);
  registry.Register<GameBuilding>("GameBuilding").Base("GameActor");
  RegisterPawnComponents(registry);  // fighting actors take over the GameActor fields
  RegisterBuildingComponents(registry);
  // Battleship names this function a friend, which lets it take pointers to that class's protected
  // members.
  RegisterMachineComponents(registry);

  registry.Register<GameBuff>("GameBuff").Field("BuffType", &GameBuff::BuffType).Field("BuffLevel", &GameBuff::BuffLevel);
  RegisterInfantryComponents(registry);

  registry.Register<ActorManager>("ActorManager");
  // The engine's model animator, which actors without sprite animation play their states on.
  if (!registry.Find("Animator")) registry.Register<engine::Animator>("Animator").Field("states", &engine::Animator::states);
}
