#pragma once
namespace engine {
class ComponentRegistry;
}
// Registers the component types of this folder that templates and scenes may name.
void RegisterCampaignComponents(engine::ComponentRegistry& registry);
