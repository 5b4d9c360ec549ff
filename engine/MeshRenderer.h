#pragma once
// A simple model drawn in the world: a box (buildings, machines, turrets) with shaded faces,
// or a flat quad (ground markers such as the footprint grid and range circles).
// Box: size and center in the object's local space; materials[0] colours the sides,
// materials[1] (if given) the top. Quad: lies in the local x-y plane (size.x by size.y) like
// a plane a template turns to lie on the ground; materials[0] is its look, tiled by
// "_MainTex". `look` (0, 1, 2) adds the trim of higher building levels: bands, a roof cap.
#include <vector>

#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Material.h"
#include "engine/Math.h"

namespace engine {

class MeshRenderer : public ComponentT<MeshRenderer>, public LiveList<MeshRenderer> {
 public:
  enum class Shape { Box = 0, Quad = 1 };

  Shape shape = Shape::Box;
  Vector3 center;
  Vector3 size{1, 1, 1};
  std::vector<Material> materials;
  int look = 0;
  bool castShadows = true;

  // The first material, or nothing when there is none.
  Material* material() { return materials.empty() ? nullptr : &materials.front(); }
  const Material* material() const { return materials.empty() ? nullptr : &materials.front(); }
};

}  // namespace engine

namespace engine {
class ComponentRegistry;
// Registers "MeshRenderer" and its template fields (shape 0 box / 1 quad, center, size,
// materials as [{"name", "color", "texture", "tiling"}], look, castShadows).
void RegisterMeshRenderer(ComponentRegistry& registry);
}  // namespace engine
