/*
 * Makes WorldManager known to the registry by name and exposes its two grid sizes as fields.
 */
#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "world/WorldManager.h"

void RegisterWorldComponents(engine::ComponentRegistry& registry) {
  registry.Register<WorldManager>("WorldManager")
      .Field("tileXCount", &WorldManager::tileXCount)
      .Field("tileYCount", &WorldManager::tileYCount);
}
