/*
 * Turns anchors, pivot, deltas and local scale into a screen rectangle. The static lookup climbs
 * from an object to its root canvas, then places each level inside the rectangle found for its
 * parent on the way back down. No rectangle is stored here, so every query walks the chain again.
 * The setters measure the present layout and add the difference to the stored fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {
Rect FullScreen() {
  Vector2 s = Canvas::ScreenSize();
  return {0, 0, s.x, s.y};
}
}  // namespace

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
  return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::Place(const Rect& parent, float scale) const {
  // The parent is already in screen pixels, so only sizeDelta takes the scale. With a parent 800
  // wide, anchors 0 to 1, sizeDelta -20 and scale 2, the width is 800 - 40 = 760.
  float w = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x * scale;
  float h = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y * scale;
  // The anchors' reference point: where the pivot would sit with no anchored position.
  float refX = parent.x + parent.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
  float refY = parent.y + parent.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
  float px = refX + anchoredPosition.x * scale;
  float py = refY + anchoredPosition.y * scale;
  Vector3 s = gameObject() ? gameObject()->transform().localScale : Vector3::one();
  w *= s.x;
  h *= s.y;
  return {px - pivot.x * w, py - pivot.y * h, w, h};
}

RectTransform* RectTransform::Of(const GameObject* object) {
  return object ? object->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ScreenRectOf(const GameObject* object) {
  if (!object) return FullScreen();
  Canvas* canvas = Canvas::Of(object);
  if (!canvas) return FullScreen();
  // The root canvas object ends the climb; its own RectTransform, if any, is not consulted.
  if (canvas->IsRootCanvas() && canvas->gameObject() == object) return FullScreen();
  Rect parent = ScreenRectOf(object->parent());
  float scale = canvas->ScaleFactor();
  // A layout group places its children; ask it first so the answer matches what is drawn.
  if (LayoutGroup* group = object->parent() ? object->parent()->GetComponent<LayoutGroup>() : nullptr;
      group && group->enabled())
    group->Arrange({parent.width / scale, parent.height / scale});
  if (RectTransform* rt = Of(object)) return rt->Place(parent, scale);
  return parent;
}

Rect RectTransform::ScreenRect() const { return ScreenRectOf(gameObject()); }

Vector2 RectTransform::Size() const {
  Canvas* canvas = Canvas::Of(gameObject());
  float scale = canvas ? canvas->ScaleFactor() : 1;
  Rect r = ScreenRect();
  Vector3 s = gameObject()->transform().localScale;
  // A zero local scale has already made the rectangle zero wide, so dividing by 1 yields 0 instead
  // of NaN.
  auto safe = [](float v) { return v == 0 ? 1.0f : v; };
  return {r.width / scale / safe(s.x), r.height / scale / safe(s.y)};
}

void RectTransform::SetSize(Vector2 size) {
  Vector2 current = Size();
  sizeDelta = sizeDelta + (size - current);
}

Vector2 RectTransform::ScreenPosition() const {
  Rect r = ScreenRect();
  return {r.x + r.width * pivot.x, r.y + r.height * pivot.y};
}

void RectTransform::SetScreenPosition(Vector2 screenPoint) {
  Canvas* canvas = Canvas::Of(gameObject());
  float scale = canvas ? canvas->ScaleFactor() : 1;
  Vector2 now = ScreenPosition();
  // The gap is in pixels but the field is in reference pixels: at scale 2, a 40 pixel gap adds 20.
  anchoredPosition = anchoredPosition + (screenPoint - now) * (1.0f / scale);
}

}  // namespace engine
