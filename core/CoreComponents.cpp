#include "core/CoreComponents.h"

#include "engine/ComponentRegistry.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
  (void)registry;
}
