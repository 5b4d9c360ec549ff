#include "actors/ActorsComponents.h"

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "actors/GameBuff.h"
#include "actors/GameBuilding.h"
#include "actors/InfantryComponents.h"
#include "actors/PawnComponents.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/SpriteRenderer.h"
#include "localization/LocalizeString.h"
#include "presentation/SAnimationController.h"

namespace {

// An actor's display name lives on its template, so the string holder is registered here.
void RegisterLocalizeString(engine::ComponentRegistry& registry) {
  registry.Register<LocalizeString>("LocalizeString")
      .Field("Korean", &LocalizeString::Korean)
      .Field("English", &LocalizeString::English)
      .Field("ChinaSimplified", &LocalizeString::ChinaSimplified)
      .Field("ChinaTraditional", &LocalizeString::ChinaTraditional)
      .Field("Deutsch", &LocalizeString::Deutsch)
      .Field("Japanese", &LocalizeString::Japanese)
      .Field("Espanol", &LocalizeString::Espanol)
      .Field("Francais", &LocalizeString::Francais)
      .Field("Portugues", &LocalizeString::Portugues)
      .Field("Italiano", &LocalizeString::Italiano)
      .Field("Russian", &LocalizeString::Russian)
      .Field("BahasaIndonesia", &LocalizeString::BahasaIndonesia)
      .Field("BahasaMelayu", &LocalizeString::BahasaMelayu)
      .Field("Turkce", &LocalizeString::Turkce)
      .Field("Tiengviet", &LocalizeString::Tiengviet);
}

}  // namespace

void RegisterActorsComponents(engine::ComponentRegistry& registry) {
  RegisterLocalizeString(registry);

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

  registry.Register<GameBuff>("GameBuff").Field("BuffType", &GameBuff::BuffType).Field("BuffLevel", &GameBuff::BuffLevel);
  RegisterInfantryComponents(registry);

  registry.Register<ActorManager>("ActorManager");
  // The engine's model animator, which actors without sprite animation play their states on.
  if (!registry.Find("Animator")) registry.Register<engine::Animator>("Animator");
}
