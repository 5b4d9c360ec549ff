/*
 * Resolves a slash-separated path to a screen position: the first part picks an open window by
 * key, the remaining parts walk down its child tree, and the middle of the widget's screen
 * rectangle is the answer.
 */
#include "ui/ClickTargets.h"

#include <sstream>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "ui/GUIController.h"

std::optional<engine::Vector2> ClickTargets::Centre(const std::string& path) {
  std::vector<std::string> names;
  std::stringstream in(path);
  for (std::string name; std::getline(in, name, '/');) names.push_back(name);
  WindowKey key;
  // An empty path yields no names and stops here, before front() is used.
  if (names.empty() || !WindowKeyFromName(names.front(), key)) return std::nullopt;
  WindowBase* window = GUIController::Instance()->GetWindow(key);
  if (!window) return std::nullopt;
  names.erase(names.begin());
  engine::Transform* widget = WindowBase::FindChildByTreePath(&window->transform(), names);
  if (!widget || !widget->gameObject()->activeInHierarchy()) return std::nullopt;
  engine::Rect r = engine::RectTransform::ScreenRectOf(widget->gameObject());
  // A rectangle at x 100 with width 40 gives 120.
  return engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}
