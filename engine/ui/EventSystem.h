#pragma once
// Hands the pointer (the mouse, or the first finger on a touch screen) to the widgets: the
// topmost widget under it gets hover, press and click, scroll views get drags and the
// wheel, input fields get the keyboard. The world asks it whether the pointer is over an
// interface element before it reacts to a press. Runs once per frame, started by the first
// canvas that updates.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;  // the object of the graphic that was hit
  Graphic* graphic = nullptr;
  int sortingOrder = 0;  // of its canvas
};

class EventSystem {
 public:
  // Handles this frame's pointer; the canvases call it, at most once per frame.
  static void Process();

  // Every interface element under a screen point (pixels, bottom-left), topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  static bool IsPointerOverGameObject(Vector2 screenPoint);
  // For the current pointer: the mouse, or the first touch when there are touches.
  static bool IsPointerOverGameObject();

  // The object under the pointer that received the press, while it is held.
  static GameObject* PressedObject();
  // Whether a text field has the keyboard (the backend then turns on text input).
  static bool WantsTextInput();
  // Where the focused field is, so the platform can place its input method window.
  static Rect TextInputRect();

  // Pointer travel in screen pixels before a press turns into a drag.
  static float dragThreshold;

  // Forgets the pointer's state (tests, scene switches).
  static void Reset();
};

}  // namespace engine
