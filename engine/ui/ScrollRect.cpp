/*
 * Moves a content rectangle inside a viewport by changing the content's anchoredPosition. Drag
 * events and wheel steps write the position at once, while the per-frame update measures the
 * release speed during a drag and afterwards glides or springs the content. The limits come from
 * comparing the two screen rectangles, so a position must be written before its overshoot can be
 * measured. Rectangles are in screen pixels; positions and velocity are in reference pixels.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// How far an elastic view gives way when pulled past its end by `over` pixels.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  // The give grows ever more slowly and stays below viewSize. Pulled 100 past the end of a 200
  // view: (1 - 1 / 1.275) * 200, about 43.
  float give = (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize;
  return over < 0 ? -give : give;
}

// A critically damped spring toward target (no overshoot), as smooth as a hand would move it.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0) == (out > target)) {  // never past the target
    out = target;
    speed = 0;
  }
  return out;
}

// Offset along one axis that brings [cMin, cMax] back over [vMin, vMax]; content smaller
// than the view keeps its place by its pivot.
float AxisOffset(float cMin, float cMax, float vMin, float vMax, float pivot, bool topFirst) {
  float size = cMax - cMin, view = vMax - vMin;
  // Small content is treated as a range as long as the view, split by the pivot. Content at
  // 140..200 in a view 0..200 with pivot 1 becomes 0..200, so its offset is 0 and it rests at the
  // top.
  if (size < view) {
    float excess = view - size;
    cMin -= excess * pivot;
    cMax += excess * (1 - pivot);
  }
  if (topFirst) {
    if (cMax < vMax) return vMax - cMax;
    if (cMin > vMin) return vMin - cMin;
  } else {
    if (cMin > vMin) return vMin - cMin;
    if (cMax < vMax) return vMax - cMax;
  }
  return 0;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const { return viewport ? viewport : RectTransform::Of(gameObject()); }

float ScrollRect::Scale() const {
  Canvas* c = Canvas::Of(gameObject());
  return c ? c->ScaleFactor() : 1;
}

Vector2 ScrollRect::OutOfBounds() const {
  RectTransform* view = Viewport();
  if (!content || !view) return {};
  Rect v = view->ScreenRect();
  Rect c = content->ScreenRect();
  float s = Scale();
  Vector2 o;
  if (horizontal) o.x = AxisOffset(c.x, c.x + c.width, v.x, v.x + v.width, content->pivot.x, false) / s;
  if (vertical) o.y = AxisOffset(c.y, c.y + c.height, v.y, v.y + v.height, content->pivot.y, true) / s;
  return o;
}

Vector2 ScrollRect::NormalizedPosition() const {
  RectTransform* view = Viewport();
  if (!content || !view) return {};
  Rect v = view->ScreenRect();
  Rect c = content->ScreenRect();
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    // Content that fits has no travel; returning here also keeps the division below from dividing
    // by zero.
    if (cSize <= vSize) return 0.0f;
    return std::clamp((vMin - cMin) / (cSize - vSize), 0.0f, 1.0f);
  };
  return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  RectTransform* view = Viewport();
  if (!content || !view) return;
  Rect v = view->ScreenRect();
  Rect c = content->ScreenRect();
  float s = Scale();
  auto axis = [&](float cMin, float cSize, float vMin, float vSize, float t) {
    // The inverse of NormalizedPosition: content 500 high in a view 200 high has 300 of travel, so
    // 1 puts its bottom 300 below the view's and the tops meet.
    float wantMin = vMin - std::clamp(t, 0.0f, 1.0f) * std::max(0.0f, cSize - vSize);
    return (wantMin - cMin) / s;
  };
  if (horizontal) content->anchoredPosition.x += axis(c.x, c.width, v.x, v.width, value.x);
  if (vertical) content->anchoredPosition.y += axis(c.y, c.height, v.y, v.height, value.y);
  // Leftover speed would carry the content away from the requested place on the next update.
  velocity = {};
}

void ScrollRect::BeginDrag() {
  if (!content) return;
  dragging = true;
  dragStart = content->anchoredPosition;
  dragTotal = {};
  dragMoved = {};
  velocity = {};
}

void ScrollRect::Drag(Vector2 screenDelta) {
  if (!dragging || !content) return;
  float s = Scale();
  Vector2 d{horizontal ? screenDelta.x / s : 0, vertical ? screenDelta.y / s : 0};
  // The total is kept unlimited and the position rebuilt from dragStart each time, so resistance
  // is never applied on top of earlier resistance.
  dragTotal = dragTotal + d;
  Vector2 before = content->anchoredPosition;
  content->anchoredPosition = dragStart + dragTotal;
  Vector2 over = OutOfBounds();
  if (movementType == MovementType::Clamped) {
    content->anchoredPosition = content->anchoredPosition + over;
  } else if (movementType == MovementType::Elastic) {
    RectTransform* view = Viewport();
    Vector2 viewSize = view ? view->Size() : Vector2{};
    Vector2& p = content->anchoredPosition;
    // Adding the offset lands on the limit, then the rubber part is given back. Pulled 100 past in
    // a 200 view, over is -100, so the content ends about 43 past.
    if (over.x != 0) p.x = p.x + over.x - RubberDelta(over.x, viewSize.x);
    if (over.y != 0) p.y = p.y + over.y - RubberDelta(over.y, viewSize.y);
  }
  // Counts the movement that remains after limiting, summed over the drag calls of one frame, so
  // the release speed matches what was seen.
  dragMoved = dragMoved + (content->anchoredPosition - before);
}

// Velocity is left alone so that Update can continue the flick.
void ScrollRect::EndDrag() { dragging = false; }

void ScrollRect::Scroll(float steps) {
  if (!content || steps == 0) return;
  // Turning the wheel away shows what lies above: the content moves down.
  float amount = -steps * scrollSensitivity;
  if (vertical) content->anchoredPosition.y += amount;
  else if (horizontal) content->anchoredPosition.x -= amount;
  // The wheel stops hard at the ends even for elastic content.
  if (movementType != MovementType::Unrestricted) content->anchoredPosition = content->anchoredPosition + OutOfBounds();
  velocity = {};
}

void ScrollRect::OnDisable() {
  dragging = false;
  velocity = {};
}

void ScrollRect::Update() {
  if (!content) return;
  float dt = Time::deltaTime();
  // A frame without time would divide by zero when the drag speed is worked out.
  if (dt <= 0) return;
  if (dragging) {
    if (inertia) {
      Vector2 now = dragMoved * (1 / dt);
      // Blends a tenth of a second or so of movement: a 0.02 s frame takes 20% of the new speed.
      // Holding the pointer still feeds in zeros, so the flick dies before release.
      float k = std::min(1.0f, dt * 10);
      velocity = velocity + (now - velocity) * k;
    }
    dragMoved = {};
    return;
  }
  Vector2 over = OutOfBounds();
  Vector2& p = content->anchoredPosition;
  float* pos[2] = {&p.x, &p.y};
  float* vel[2] = {&velocity.x, &velocity.y};
  float off[2] = {over.x, over.y};
  bool axisOn[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axisOn[a]) {
      *vel[a] = 0;
      continue;
    }
    // The spring outranks the glide and works even with inertia off; both share velocity, so a
    // flick past the end flows into the spring.
    if (movementType == MovementType::Elastic && off[a] != 0) {
      *pos[a] = SmoothDamp(*pos[a], *pos[a] + off[a], *vel[a], elasticity, dt);
    } else if (inertia) {
      *vel[a] *= std::pow(decelerationRate, dt);
      // Exponential decay never reaches zero by itself, so a crawl below one reference pixel per
      // second is cut off.
      if (std::fabs(*vel[a]) < 1) *vel[a] = 0;
      *pos[a] += *vel[a] * dt;
    } else {
      *vel[a] = 0;
    }
  }
  // The loop has moved the content, so the overshoot is measured again; an axis that hit its limit
  // loses its speed.
  if (movementType == MovementType::Clamped) {
    Vector2 o = OutOfBounds();
    if (o.x != 0) velocity.x = 0;
    if (o.y != 0) velocity.y = 0;
    p = p + o;
  }
}

}  // namespace engine
