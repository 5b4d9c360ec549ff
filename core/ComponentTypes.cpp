/*
 * Fills the one shared component registry by handing it to each module's registration function in
 * turn, engine types first and core types last, so that a type's base is already there when its
 * own fields are added.
 */
#include "core/ComponentTypes.h"

#include "actors/ActorsComponents.h"
#include "core/CoreComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "localization/LocalizationComponents.h"
#include "presentation/PresentationComponents.h"
#include "rules/RulesComponents.h"
#include "world/WorldComponents.h"

void RegisterGameComponents() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Instance();
  // Base types first: a type takes over the fields of its registered base.
  engine::RegisterEngineComponents(r);
  RegisterPresentationComponents(r);
  RegisterLocalizationComponents(r);
  RegisterActorsComponents(r);
  RegisterWorldComponents(r);
  RegisterRulesComponents(r);
  RegisterCoreComponents(r);
}
