#pragma once
namespace engine {
class ComponentRegistry;
}
// Registers the machines and turrets that templates name, with their template fields. Runs
// after GamePawn is registered, whose fields they take over.
void RegisterMachineComponents(engine::ComponentRegistry& registry);
