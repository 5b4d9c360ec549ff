/*
 * Fills the registry with the engine's component types, tying each template field name to a class
 * member. Camera, BoxCollider and AudioSource are described here; mesh renderers and UI components
 * add themselves through their own functions.
 */
#include "engine/EngineComponents.h"

#include "engine/AudioSource.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/MeshRenderer.h"
#include "engine/ui/UiComponents.h"

namespace engine {

// Must run before templates are read and before any type names one of these as its Base. The field
// strings are what templates spell out, so renaming one breaks the templates that use it.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth);
  registry.Register<BoxCollider>("BoxCollider").Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
  registry.Register<AudioSource>("AudioSource")
      .Field("clipPack", &AudioSource::clipPack)
      .Field("clip", &AudioSource::clip)
      .Field("clipLength", &AudioSource::clipLength)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("volume", &AudioSource::volume);
  RegisterMeshRenderer(registry);
  RegisterUiComponents(registry);
}

}  // namespace engine
