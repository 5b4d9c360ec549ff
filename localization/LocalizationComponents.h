#pragma once
namespace engine {
class ComponentRegistry;
}

// The text holders templates carry (actor names, the bound texts of windows), and the word
// tables wired into the texts other subsystems build.
void RegisterLocalizationComponents(engine::ComponentRegistry& registry);
