#pragma once
// Draws a MeshRenderer: a box with its camera-facing faces shaded by the sun (top brightest,
// the sunlit side next, the far side darkest), dark edges so buildings read against the
// ground, and the trim of higher levels; or a flat quad (ground markers) with its picture
// tiled as the material says. Also the shadow a box throws on the ground.
#include "engine/CameraMath.h"
#include "engine/sdl/GeometryBatch.h"

namespace engine {

class MeshRenderer;
class TextureCache;

class BoxModel {
 public:
  // The direction the sunlight travels: from the upper left of the view, shadows fall to the
  // right and a little away from the player.
  static constexpr Vector3 kSun{-0.249f, -0.82f, -0.516f};

  // Corner i has x from bit 0, y from bit 1, z from bit 2 (0 the low side, 1 the high side).
  static void Corners(const MeshRenderer& mesh, Vector3 out[8]);
  // The point under the box's centre on its bottom face (quads: their centre), for sorting.
  static Vector3 Anchor(const MeshRenderer& mesh);
  // A quad lying flat near the ground: drawn with the ground, under shadows and models.
  static bool IsGroundMarker(const MeshRenderer& mesh);
  // The screen rectangle (SDL pixels) that Draw can touch, edges and roof cap included.
  static void ScreenBounds(const CameraView& view, const MeshRenderer& mesh, float& minX, float& minY, float& maxX,
                           float& maxY);

  static void Draw(GeometryBatch& batch, TextureCache& textures, const CameraView& view, const MeshRenderer& mesh);
  // quality: 1 hard edges, 2 soft edges.
  static void DrawShadow(GeometryBatch& batch, const CameraView& view, const MeshRenderer& mesh, int quality);

 private:
  static void DrawBox(GeometryBatch& batch, TextureCache& textures, const CameraView& view, const MeshRenderer& mesh);
  static void DrawQuad(GeometryBatch& batch, TextureCache& textures, const CameraView& view, const MeshRenderer& mesh);
};

}  // namespace engine
