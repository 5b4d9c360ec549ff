#pragma once
namespace engine {
class ComponentRegistry;
}
// Registers every window class for the window templates, with the fields a template may set.
void RegisterUiWindowComponents(engine::ComponentRegistry& registry);
