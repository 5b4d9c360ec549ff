#include "actors/ActorsComponents.h"

#include "engine/ComponentRegistry.h"

void RegisterActorsComponents(engine::ComponentRegistry& registry) {
  (void)registry;
}
