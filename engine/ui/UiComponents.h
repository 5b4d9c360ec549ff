#pragma once
namespace engine {
class ComponentRegistry;
// Registers the widget types (canvas, rect transform, image, text, button, scroll view,
// input field, mask, layout group) with their template fields.
void RegisterUiComponents(ComponentRegistry& registry);
}  // namespace engine
