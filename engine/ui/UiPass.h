#pragma once
// One walk over every root canvas, in drawing order: lays the widgets out (rectangles,
// layout groups, best-fit texts), updates button looks, and lists what is drawn and what
// catches the pointer. The event system and the renderer both run it.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Graphic;

struct UiHitTarget {
  Rect rect;  // screen pixels
  Rect clip;
  bool clipped = false;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  bool Contains(Vector2 p) const { return rect.Contains(p) && (!clipped || clip.Contains(p)); }
};

class UiPass {
 public:
  // Either list may be null when the caller does not need it.
  static void Run(UiDrawList* draws, std::vector<UiHitTarget>* hits);
};

}  // namespace engine
