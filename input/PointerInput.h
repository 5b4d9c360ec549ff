#pragma once
// The pointer as the input state reads it. On Android and iPhone it is the first finger and
// "held" means exactly one finger touches, whatever the button asked for; elsewhere it is the
// mouse and its buttons.
#include "engine/Math.h"

class PointerInput {
 public:
  static bool IsPhone();
  // Whether the button is held (on phones: exactly one finger touches).
  static bool Held(int button);
  // The primary button or the first finger went down this frame.
  static bool PressedThisFrame();
  // The mouse, or on phones the first finger (the mouse when no finger touches).
  static engine::Vector2 Position();
  // Fingers on the screen; one lifted this frame no longer counts.
  static int FingerCount();
  // The position of the i-th finger on the screen.
  static engine::Vector2 Finger(int i);
  // Whether an interface element lies under the screen point.
  static bool IsPointerOverUIObject(engine::Vector2 screenPoint);
};
