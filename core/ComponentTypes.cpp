#include "core/ComponentTypes.h"

#include "engine/ComponentRegistry.h"

void RegisterGameComponents() {
  engine::ComponentRegistry& r = engine::ComponentRegistry::Instance();
  (void)r;
}
