#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
  (void)registry;
}
