#pragma once
// A scroll view: its content moves inside the viewport when dragged or when the wheel
// turns over it. Clamped content never leaves the viewport's edges; elastic content can be
// pulled past them and springs back; with inertia a flick keeps it gliding for a moment.
#include "engine/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public ComponentT<ScrollRect, UiBehaviour> {
 public:
  ScrollRect() : ComponentT(UiKind::ScrollRect) { wantsUpdate = true; }

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // the scroll view itself when not given
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;         // seconds to spring back, roughly
  bool inertia = true;
  float decelerationRate = 0.135f; // share of the speed left after one second
  float scrollSensitivity = 40;    // reference pixels per wheel step

  Vector2 velocity;  // reference pixels per second

  // 0..1 on each axis: (0, 0) shows the bottom-left end of the content, (0, 1) the top.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  void StopMovement() { velocity = {}; }

  // What the event system tells it; deltas are in screen pixels.
  void BeginDrag();
  void Drag(Vector2 screenDelta);
  void EndDrag();
  void Scroll(float wheelSteps);
  bool IsDragging() const { return dragging; }

  // How far the content must move (reference pixels) to sit within its limits.
  Vector2 OutOfBounds() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  RectTransform* Viewport() const;
  float Scale() const;
  bool dragging = false;
  Vector2 dragStart;  // content position when the drag began
  Vector2 dragTotal;  // pointer travel since then, reference pixels
  Vector2 dragMoved;  // reference pixels dragged since the last frame (for the release speed)
};

}  // namespace engine
