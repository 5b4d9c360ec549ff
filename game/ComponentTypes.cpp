/*
 * Passes one shared registry through each module's registration function in turn, so the fields of
 * a type are declared beside its own module. A new module needs its call here, after the modules
 * whose types it derives from.
 */
#include "game/ComponentTypes.h"

#include "actors/ActorsComponents.h"
#include "game/CoreComponents.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineComponents.h"
#include "localization/LocalizationComponents.h"
#include "presentation/PresentationComponents.h"
#include "campaign/CampaignComponents.h"
#include "ui/UiWindowComponents.h"
#include "world/WorldComponents.h"

void RegisterGameComponents() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Instance();
  // Base types first: a type takes over the fields of its registered base.
  engine::RegisterEngineComponents(r);
  RegisterPresentationComponents(r);
  RegisterLocalizationComponents(r);
  RegisterActorsComponents(r);
  RegisterWorldComponents(r);
  RegisterCampaignComponents(r);
  RegisterCoreComponents(r);
  RegisterUiWindowComponents(r);
}
