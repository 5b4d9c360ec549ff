#pragma once
namespace engine {
class ComponentRegistry;
}
// Registers the base buildings and the laboratories that templates may name.
void RegisterBuildingComponents(engine::ComponentRegistry& registry);
