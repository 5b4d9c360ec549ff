#pragma once
// A camera looking at the world. The world camera is orthographic; the renderer draws what
// it sees, and the game turns screen points into rays through it.
#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Math.h"

namespace engine {

// Every camera in existence is on its live list, so finding the main one never walks the scene.
class Camera : public ComponentT<Camera>, public LiveList<Camera> {
 public:
  bool orthographic = true;
  float orthographicSize = 6;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  Color backgroundColor{0.1f, 0.12f, 0.1f, 1};
  int cullingMask = -1;
  float depth = 0;

  // The camera that draws the world (the one with the lowest depth that is active, the
  // oldest of equals).
  static Camera* main();
};

}  // namespace engine
