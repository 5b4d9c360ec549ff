#pragma once
namespace engine {
class ComponentRegistry;
}
// Registers the key-frame animation component for templates and scenes.
void RegisterKeyFrameComponents(engine::ComponentRegistry& registry);
