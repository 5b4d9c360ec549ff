#pragma once
namespace engine {
class ComponentRegistry;
// Registers the engine's own component types (cameras, colliders, audio sources, renderers).
void RegisterEngineComponents(ComponentRegistry& registry);
}  // namespace engine
