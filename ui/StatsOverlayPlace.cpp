#include "ui/StatsOverlayPlace.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIController.h"

int StatsOverlayPlace::Top() {
  constexpr int kGap = 4;
  if (!GUIController::Exists()) return kGap;
  WindowBase* bar = GUIController::Instance()->GetWindow(WindowKey::InGame);
  if (!bar) return kGap;
  // Under the lowest of the bar's parts (the strip and the buttons that hang below it);
  // screen rectangles count from the bottom, the overlay from the top.
  const float screen = engine::Canvas::ScreenSize().y;
  float lowest = 0;
  for (const engine::Transform* part : bar->transform().Children()) {
    if (!part->gameObject()->activeSelf()) continue;
    engine::Rect r = engine::RectTransform::ScreenRectOf(part->gameObject());
    if (r.height >= screen / 2) continue;  // a holder over the whole screen, not a part
    lowest = std::max(lowest, screen - r.y);
  }
  return static_cast<int>(std::ceil(lowest)) + kGap;
}
