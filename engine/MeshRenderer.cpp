/*
 * Binds the name "MeshRenderer" to the type and ties each field name to the member that holds it,
 * in one chained call on the registry.
 */
#include "engine/MeshRenderer.h"

#include "engine/ComponentRegistry.h"

namespace engine {

void RegisterMeshRenderer(ComponentRegistry& registry) {
  registry.Register<MeshRenderer>("MeshRenderer")
      .Field("shape", &MeshRenderer::shape)
      .Field("center", &MeshRenderer::center)
      .Field("size", &MeshRenderer::size)
      .Field("materials", &MeshRenderer::materials)
      .Field("look", &MeshRenderer::look)
      .Field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace engine
