/*
 * Accepts the component registry and leaves it unchanged, registering nothing.
 */
#include "rules/RulesComponents.h"

#include "engine/ComponentRegistry.h"

void RegisterRulesComponents(engine::ComponentRegistry& registry) {
  (void)registry;
}
