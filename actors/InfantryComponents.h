#pragma once
namespace engine {
class ComponentRegistry;
}
// Registers the infantry, officers, warriors and mines that templates may name.
void RegisterInfantryComponents(engine::ComponentRegistry& registry);
