#include "presentation/PresentationComponents.h"

#include "engine/ComponentRegistry.h"

void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  (void)registry;
}
