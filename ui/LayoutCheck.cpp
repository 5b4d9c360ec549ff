#include "ui/LayoutCheck.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GUIController.h"

namespace {

// Rounding of scaled layouts: a touch of a pixel is no overlap.
constexpr float kSlack = 1.5f;

// Control is a node with a Button; Label is an enabled, non-empty text on a node without one;
// Panel is an enabled image directly under the window's root that is not a button.
enum class Kind { Control, Label, Panel };

struct Element {
  std::string path;
  const engine::Transform* node = nullptr;
  engine::Rect rect;
  Kind kind = Kind::Control;
  int window = 0;  // index in drawing order
};

// The shared span must exceed kSlack on both axes. With a from x 0 to 100, a b starting at 99
// shares 1 and does not count, while one starting at 98 shares 2 and does.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x) > kSlack &&
         std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y) > kSlack;
}

// Strict: the walk starts at b's parent, so a node is not its own ancestor.
bool IsAncestor(const engine::Transform* a, const engine::Transform* b) {
  for (const engine::Transform* t = b->parent(); t; t = t->parent())
    if (t == a) return true;
  return false;
}

// The nearest button at or above a node, or null.
const engine::Transform* OwningControl(const engine::Transform* node) {
  for (const engine::Transform* t = node; t; t = t->parent())
    if (t->gameObject()->GetComponent<engine::Button>()) return t;
  return nullptr;
}

// Panels that stand by an actor in the world and go off the screen with it.
bool FollowsTheWorld(const std::string& path) { return path.starts_with("HUD/InitiationReserve"); }

// The guide's arrow is drawn over whatever stands beside what it points at, its frame round it.
bool PointsAtSomething(const std::string& path) {
  return path.starts_with("Guide/Arrow") || path.starts_with("Guide/Frame");
}

// The save and load windows, the settings and the help card stand over everything beneath
// them, the bar and the menu they are opened from included: only their own widgets are laid
// out against each other.
bool CoversWhatIsBelow(WindowKey key) {
  return key == WindowKey::SaveGame || key == WindowKey::LoadGame || key == WindowKey::Settings || key == WindowKey::Help;
}

bool CoversScreen(const engine::Rect& r, engine::Vector2 screen) {
  return r.width >= screen.x - kSlack && r.height >= screen.y - kSlack;
}

class Collector {
 public:
  std::vector<Element> elements;
  std::vector<std::string> faults;

  // The root itself is not recorded; its direct children are the top level, and their paths start
  // with the window's name.
  void Window(const std::string& name, const engine::Transform& root, int index) {
    for (const engine::Transform* child : root.Children()) Walk(name, *child, index, true);
  }

 private:
  void Walk(const std::string& path, const engine::Transform& node, int window, bool topLevel) {
    const engine::GameObject* object = node.gameObject();
    if (!object->activeSelf()) return;
    std::string here = path + "/" + object->name;
    if (PointsAtSomething(here)) return;
    engine::Rect rect = engine::RectTransform::ScreenRectOf(object);
    engine::Vector2 screen = engine::Canvas::ScreenSize();
    const auto* text = object->GetComponent<engine::Text>();
    const auto* image = object->GetComponent<engine::Image>();
    bool control = object->GetComponent<engine::Button>() != nullptr;
    bool label = text && text->enabled() && !text->text.empty();
    // A backdrop over the whole screen (a click outside a popup closes it) holds no place.
    bool backdrop = CoversScreen(rect, screen);
    const bool offScreen = rect.x < -kSlack || rect.y < -kSlack || rect.x + rect.width > screen.x + kSlack ||
                           rect.y + rect.height > screen.y + kSlack;
    if ((control || label) && !backdrop) {
      elements.push_back({here, &node, rect, control ? Kind::Control : Kind::Label, window});
      if (!FollowsTheWorld(here) && offScreen) faults.push_back(here + ": reaches off the screen");
    } else if (image && image->enabled() && !backdrop && offScreen && !FollowsTheWorld(here)) {
      // A picture cut at the edge (a card of the lobby's scene) is a fault too.
      faults.push_back(here + ": reaches off the screen");
    }
    if (label) CheckFits(here, *text, rect);
    // A window's own panels hold its widgets.
    if (topLevel && image && image->enabled() && !control && !backdrop)
      elements.push_back({here, &node, rect, Kind::Panel, window});
    for (const engine::Transform* child : node.Children()) Walk(here, *child, window, false);
  }

  // Reports at most one fault per text. Width counts only where the text cannot wrap or came out
  // as at most one line; height counts only where the excess would be cut off.
  void CheckFits(const std::string& path, const engine::Text& text, const engine::Rect& rect) {
    const engine::Canvas* canvas = engine::Canvas::Of(text.gameObject());
    float scale = canvas ? canvas->ScaleFactor() : 1;
    const engine::TextLayoutResult& laid = text.LayoutFor(rect, scale);
    bool wide = text.horizontalOverflow == engine::HorizontalWrapMode::Overflow || laid.lines.size() <= 1;
    if (wide && laid.width > rect.width + kSlack)
      faults.push_back(path + ": \"" + text.text + "\" is wider than its box");
    else if (text.verticalOverflow == engine::VerticalWrapMode::Truncate && laid.height > rect.height + kSlack)
      faults.push_back(path + ": \"" + text.text + "\" is taller than its box");
  }
};

// Whether two elements may share pixels: a widget holds its children, a button its labels,
// and a window's own panels its widgets.
bool MayShare(const Element& a, const Element& b) {
  if (IsAncestor(a.node, b.node) || IsAncestor(b.node, a.node)) return true;
  if (a.window == b.window) {
    if (a.kind == Kind::Panel || b.kind == Kind::Panel) return true;
    const engine::Transform* ca = OwningControl(a.node);
    // The null test matters: two labels outside any button both give null and would otherwise pass
    // as labels of the same button.
    return ca && ca == OwningControl(b.node);
  }
  return false;
}

}  // namespace

const std::vector<WindowKey>& LayoutCheck::WorldScreens() {
  static const std::vector<WindowKey> keys = {WindowKey::InGame, WindowKey::HUD, WindowKey::Pause, WindowKey::Menu, WindowKey::Notices,
                                              WindowKey::Extinction, WindowKey::SaveGame, WindowKey::LoadGame,
                                              WindowKey::Settings, WindowKey::Help, WindowKey::Guide};
  return keys;
}

const std::vector<WindowKey>& LayoutCheck::LobbyScreens() {
  static const std::vector<WindowKey> keys = {WindowKey::Lobby};
  return keys;
}

std::vector<std::string> LayoutCheck::Faults(const std::vector<WindowKey>& keys) {
  Collector c;
  if (!GUIController::Exists()) return c.faults;
  int index = 0;
  int covered = -1;  // windows up to this index lie under a covering window
  for (WindowKey key : GUIController::Instance()->OpenKeysInDrawingOrder()) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
    if (WindowBase* window = GUIController::Instance()->GetWindow(key)) {
      if (CoversWhatIsBelow(key)) covered = index - 1;
      c.Window(std::string(WindowKeyName(key)), window->transform(), index++);
    }
  }
  for (size_t i = 0; i < c.elements.size(); ++i)
    for (size_t j = i + 1; j < c.elements.size(); ++j) {
      const Element& a = c.elements[i];
      const Element& b = c.elements[j];
      if (a.kind == Kind::Panel && b.kind == Kind::Panel && a.window == b.window) continue;
      if (a.window != b.window && std::min(a.window, b.window) <= covered) continue;
      if (!MayShare(a, b) && Overlap(a.rect, b.rect)) c.faults.push_back(a.path + " overlaps " + b.path);
    }
  return c.faults;
}
