/*
 * Takes a snapshot of a camera's axes, position and view size, then converts points with dot
 * products against those axes. Screen conversions go through viewport or centre-relative
 * coordinates, and rays are built from the screen-to-world conversion. The free functions at the
 * end take a new snapshot on each call, so code with many points should keep one view.
 */
#include "engine/CameraMath.h"

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

CameraView CameraView::Of(const Camera& camera, int width, int height) {
  CameraView v;
  const Transform& t = camera.transform();
  Quaternion r = t.rotation();
  v.position = t.position();
  v.right = r * Vector3::right();
  v.up = r * Vector3::up();
  v.forward = r * Vector3::forward();
  // Width, height and half height are kept above zero because the conversions divide by them.
  v.width = width > 0 ? width : 1;
  v.height = height > 0 ? height : 1;
  v.halfHeight = camera.orthographicSize > 1e-4f ? camera.orthographicSize : 1e-4f;
  // The width follows from the aspect ratio: size 6 at 1920x1080 gives 6 * 1920 / 1080, about
  // 10.67 units.
  v.halfWidth = v.halfHeight * static_cast<float>(v.width) / static_cast<float>(v.height);
  v.nearClip = camera.nearClipPlane;
  return v;
}

CameraView CameraView::Of(const Camera& camera) { return Of(camera, Screen::width(), Screen::height()); }

Vector3 CameraView::WorldToViewport(Vector3 world) const {
  Vector3 d = world - position;
  // Offsets of -half to +half map to 0..1, unclamped: 4 units right with a half width of 8 gives
  // (0.5 + 1) * 0.5 = 0.75.
  return {(Vector3::Dot(d, right) / halfWidth + 1) * 0.5f, (Vector3::Dot(d, up) / halfHeight + 1) * 0.5f,
          Vector3::Dot(d, forward)};
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
  Vector3 v = WorldToViewport(world);
  return {v.x * static_cast<float>(width), v.y * static_cast<float>(height), v.z};
}

Vector3 CameraView::ScreenToWorld(Vector3 screen) const {
  // Undoes WorldToScreen: pixel 600 of 800 gives 0.5, which is 4 units right at a half width of 8.
  float vx = (screen.x / static_cast<float>(width) * 2 - 1) * halfWidth;
  float vy = (screen.y / static_cast<float>(height) * 2 - 1) * halfHeight;
  return position + right * vx + up * vy + forward * screen.z;
}

Ray CameraView::ScreenPointToRay(Vector2 screen) const {
  // All rays run parallel to the view direction; only the starting point depends on the pixel.
  return {ScreenToWorld({screen.x, screen.y, nearClip}), forward};
}

Ray CameraView::ViewportPointToRay(Vector2 viewport) const {
  return ScreenPointToRay({viewport.x * static_cast<float>(width), viewport.y * static_cast<float>(height)});
}

Vector3 WorldToScreenPoint(const Camera& camera, Vector3 world) { return CameraView::Of(camera).WorldToScreen(world); }
Vector3 WorldToViewportPoint(const Camera& camera, Vector3 world) {
  return CameraView::Of(camera).WorldToViewport(world);
}
Vector3 ScreenToWorldPoint(const Camera& camera, Vector3 screen) { return CameraView::Of(camera).ScreenToWorld(screen); }
Ray ScreenPointToRay(const Camera& camera, Vector2 screen) { return CameraView::Of(camera).ScreenPointToRay(screen); }
Ray ViewportPointToRay(const Camera& camera, Vector2 viewport) {
  return CameraView::Of(camera).ViewportPointToRay(viewport);
}

}  // namespace engine
