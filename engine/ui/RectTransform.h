#pragma once
// Where a widget sits inside its parent: anchors (fractions of the parent's rectangle),
// a pivot (fraction of its own), a size delta and an anchored position in reference pixels.
// A widget object without one fills its parent. The object's local scale (x, y) scales the
// widget about its pivot; its local position and rotation are not used by widgets.
#include "engine/ui/UiBehaviour.h"
#include "engine/Math.h"

namespace engine {

class RectTransform : public ComponentT<RectTransform, UiBehaviour> {
 public:
  RectTransform() : ComponentT(UiKind::RectTransform) {}

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;     // the pivot relative to the anchors' reference point
  Vector2 sizeDelta{100, 100};  // size beyond the anchored span

  // Size in reference pixels, given the parent's size in reference pixels.
  Vector2 SizeIn(Vector2 parentSize) const;
  // This widget's rectangle in screen pixels (origin bottom-left), laid out now.
  Rect ScreenRect() const;
  // Size in reference pixels as laid out now.
  Vector2 Size() const;
  // Sets sizeDelta so that the widget has this size in reference pixels.
  void SetSize(Vector2 size);
  // Moves the widget so that its pivot lands on this screen point (pixels, bottom-left),
  // as windows do to follow something in the world.
  void SetScreenPosition(Vector2 screenPoint);
  Vector2 ScreenPosition() const;

  // Lays this widget out inside a parent rectangle (screen pixels) at a scale factor.
  Rect Place(const Rect& parentRect, float scale) const;

  // The widget's rect transform, or nothing for a plain object.
  static RectTransform* Of(const GameObject* object);
  // The screen rectangle of any object under a canvas (a plain object fills its parent);
  // the whole screen for an object under no canvas.
  static Rect ScreenRectOf(const GameObject* object);
};

}  // namespace engine
