#pragma once
// What the player does this frame: mouse, wheel, keys and touches. A backend (SDL, or a
// script in headless runs and tests) feeds it before each frame; the game only reads it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Escape, Return, Space, Backspace, Tab, Delete, LeftArrow, RightArrow, UpArrow, DownArrow,
  LeftShift, RightShift, LeftControl, RightControl, F11, PageUp, PageDown, Pause,
  Plus, Minus, Home, F1,  // "+" is also "=" (the same key without shift) and the keypad's
  Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 deltaPosition;  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // --- reading (the game) ---
  static Vector2 mousePosition();  // screen pixels, origin bottom-left
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // "Mouse ScrollWheel": wheel steps this frame (positive away from the player).
  // A view: asking once a frame with a literal name allocates nothing.
  static float GetAxis(std::string_view name);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static int touchCount();
  static Touch GetTouch(int index);
  // Text typed this frame (for input fields).
  static const std::string& inputString();

  // --- feeding (backends and scripts) ---
  // Starts a new frame: "this frame" flags are cleared, held state stays.
  static void BeginFrame();
  static void SetMousePosition(Vector2 position);
  static void SetMouseButton(int button, bool down);
  static void AddScroll(float steps);
  static void SetKey(KeyCode key, bool down);
  static void SetTouches(std::vector<Touch> touches);
  static void AddText(const std::string& text);
  static void Reset();
};

}  // namespace engine
