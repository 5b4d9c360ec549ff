#pragma once
namespace engine {
class ComponentRegistry;
}
// Registers the fighting actors that templates name (GamePawn, Zombie) with their template
// fields. Runs after GameActor is registered, whose fields they take over.
void RegisterPawnComponents(engine::ComponentRegistry& registry);
