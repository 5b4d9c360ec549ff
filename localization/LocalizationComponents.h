#pragma once
namespace engine {
class ComponentRegistry;
}

// The text holders templates carry: actor names and the bound texts of windows.
void RegisterLocalizationComponents(engine::ComponentRegistry& registry);
