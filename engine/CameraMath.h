#pragma once
// Where the world camera puts things on the screen, and rays back from screen points into
// the world. Screen points are pixels with the origin at the bottom-left (like mouse
// positions); viewport points run 0..1 across the view. The camera is orthographic: its
// orthographic size is half the view's height in world units.
#include "engine/Math.h"
#include "engine/Ray.h"

namespace engine {

class Camera;

// One camera's projection for one frame, worked out once so that many points are cheap.
struct CameraView {
  Vector3 position;
  Vector3 right, up, forward;  // the camera's axes in the world
  float halfHeight = 5;        // world units from the centre to the top of the view
  float halfWidth = 5;
  float nearClip = 0.3f;       // rays start on the near plane
  int width = 1, height = 1;   // pixels

  static CameraView Of(const Camera& camera, int width, int height);
  // Uses the current screen size.
  static CameraView Of(const Camera& camera);

  float PixelsPerUnit() const { return static_cast<float>(height) / (2 * halfHeight); }
  // x, y in pixels from the bottom-left; z is the distance in front of the camera.
  Vector3 WorldToScreen(Vector3 world) const;
  Vector3 WorldToViewport(Vector3 world) const;
  // z is the distance in front of the camera.
  Vector3 ScreenToWorld(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
};

// The same through a camera at the current screen size.
Vector3 WorldToScreenPoint(const Camera& camera, Vector3 world);
Vector3 WorldToViewportPoint(const Camera& camera, Vector3 world);
Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screen);
Ray ScreenPointToRay(const Camera& camera, Vector2 screen);
Ray ViewportPointToRay(const Camera& camera, Vector2 viewport);

}  // namespace engine
