#pragma once
// The root of a widget tree drawn on top of the world. Canvases are drawn in the order of
// their sorting order (higher above lower). Widgets are laid out in reference pixels of a
// 1280 × 720 screen and scaled to the real window, so every window size stays usable.
#include <vector>

#include "engine/ui/UiBehaviour.h"
#include "engine/Math.h"

namespace engine {

enum class ScreenMatchMode {
  MatchWidthOrHeight = 0,  // blend between fitting the width and fitting the height
  Expand = 1,              // the whole reference area stays visible (the smaller ratio)
  Shrink = 2,              // the reference area fills the screen (the larger ratio)
};

class Canvas : public ComponentT<Canvas, UiBehaviour> {
 public:
  Canvas() : ComponentT(UiKind::Canvas) { wantsUpdate = true; }

  int sortingOrder = 0;
  Vector2 referenceResolution{1280, 720};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0.5f;  // 0 = width, 1 = height (MatchWidthOrHeight only)
  // The reference area the window's content needs (0: none given). A larger interface scale
  // grows the window only as far as this area still fits the screen.
  Vector2 fitSize{0, 0};

  // Screen pixels per reference pixel for the current screen size, times the interface scale
  // (held to what fits the screen when the canvas says what its content needs).
  float ScaleFactor() const;
  // The player's interface scale for every canvas (1 = as laid out; clamped to 0.5–2).
  static void SetInterfaceScale(float scale);
  static float InterfaceScale();
  // A canvas with no enabled canvas above it draws on its own; nested ones are part of it.
  bool IsRootCanvas() const;

  // The window's drawable size in pixels (engine::Screen, which the backend keeps current).
  static Vector2 ScreenSize();

  // Enabled root canvases, lowest sorting order first (ties keep the order they came in).
  static void RootCanvases(std::vector<Canvas*>& out);
  // The canvas a widget belongs to: the nearest enabled canvas on it or above it, shown or
  // not (a hidden window still lays out by its own canvas).
  static Canvas* Of(const GameObject* object);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The first canvas updated in a frame lets the event system handle the pointer.
  void Update() override;
};

}  // namespace engine
