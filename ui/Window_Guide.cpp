#include "ui/Window_Guide.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextLookup.h"
#include "localization/TextTables.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"

namespace {

std::string Word(std::string_view key) { return TextLookup::Text(TextTables::Hints(), key); }

// How far the arrow's centre stands from what it points at, in reference pixels: clear of a
// widget's edge, or of a building standing on the ground point.
constexpr float kArrowGap = 34;
constexpr float kGroundGap = 80;
// The frame stands this far outside the widget it rings, and pulses this many times a second.
constexpr float kFrameOutset = 6;
constexpr double kFramePulse = 1.5;
// While the shop is open the hint stands this far above it, though never higher than this far
// under the top of the screen (the wave clock's strip).
constexpr float kShopGap = 6;
constexpr float kHighestTop = 110;

// The screen rectangles of those of a window's widgets that are shown.
std::vector<engine::Rect> ShownRects(WindowKey key, std::initializer_list<const char*> paths) {
  std::vector<engine::Rect> rects;
  WindowBase* window = GUIController::Exists() ? GUIController::Instance()->GetWindow(key) : nullptr;
  if (!window) return rects;
  for (const char* path : paths) {
    engine::Transform* node = window->transform().Find(path);
    if (node && node->gameObject()->activeInHierarchy())
      rects.push_back(engine::RectTransform::ScreenRectOf(node->gameObject()));
  }
  return rects;
}

// The time controls stand under the bar's buttons: an arrow pointing at one of those must not
// hide them.
std::vector<engine::Rect> ControlsInTheWay() { return ShownRects(WindowKey::Pause, {"Controls", "NextWave"}); }

// The placement's Confirm and Cancel stand by the actor being placed, often over the very mine
// a miner is meant for.
std::vector<engine::Rect> PlacementButtons() {
  return ShownRects(WindowKey::HUD, {"InitiationReserve/Confirm", "InitiationReserve/Cancle"});
}

bool OverlapsAny(const engine::Rect& box, const std::vector<engine::Rect>& rects) {
  return std::any_of(rects.begin(), rects.end(), [&](const engine::Rect& r) { return box.Overlaps(r); });
}

}  // namespace

void Window_Guide::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  title = ChildComponent<engine::Text>({"Panel", "Title"});
  message = ChildComponent<engine::Text>({"Panel", "Text"});
  gotIt = ChildComponent<engine::Text>({"Panel", "GotIt", "Text"});
  arrow = Child({"Arrow"});
  arrowText = arrow ? arrow->GetComponent<engine::Text>() : nullptr;
  frame = Child({"Frame"});
  if (frame) frame->SetActive(false);
  Bind({"Panel", "GotIt"}, [] { FirstGameGuide::Instance()->Dismiss(); });
  panel = engine::RectTransform::Of(Child({"Panel"}));
  if (panel) panelHome = panel->anchoredPosition.y;
}

void Window_Guide::OpenWindow() {
  WindowBase::OpenWindow();
  ShowTexts();
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Add(this, [this] { ShowTexts(); });
}

void Window_Guide::CloseWindow() {
  WindowBase::CloseWindow();
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}

void Window_Guide::ShowHint(FirstGameGuide::Hint h) {
  hint = h;
  ShowTexts();
  PointAt(FirstGameGuide::TargetOf(hint));
}

void Window_Guide::ShowTexts() {
  if (title) title->text = Word("Title");
  if (message) message->text = Word(FirstGameGuide::Name(hint));
  if (gotIt) gotIt->text = Word("GotIt");
}

void Window_Guide::PointAt(const FirstGameGuide::Target& target) {
  if (!arrow) return;
  engine::Vector2 screen = engine::Canvas::ScreenSize();
  engine::Vector2 at;
  if (target.ground) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return HidePointers();
    engine::Vector3 p = engine::WorldToScreenPoint(*camera, target.point);
    at = {p.x, p.y};
  } else if (target.any) {
    at = {target.widget.x + target.widget.width / 2, target.widget.y + target.widget.height / 2};
  } else {
    return HidePointers();
  }
  arrow->SetActive(true);
  engine::Canvas* canvas = engine::Canvas::Of(arrow);
  float scale = canvas ? canvas->ScaleFactor() : 1;
  float gap = (target.ground ? kGroundGap : kArrowGap) * scale;
  float half = target.ground ? 0 : target.widget.height / 2;
  // Below what stands in the upper half of the screen (pointing up), above the rest.
  bool below = at.y > screen.y / 2;
  float y = below ? at.y - half - gap : at.y + half + gap;
  // A ground point off the screen: the arrow waits at the edge, pointing toward it.
  float margin = kArrowGap * scale;
  float x = std::clamp(at.x, margin, screen.x - margin);
  y = std::clamp(y, margin, screen.y - margin);
  auto* rt = engine::RectTransform::Of(arrow);
  RingWidget(target);
  if (target.ground && rt) {
    // Over the placement's buttons, the arrow points from under the ground point instead.
    float w = rt->sizeDelta.x * scale, h = rt->sizeDelta.y * scale;
    std::vector<engine::Rect> buttons = PlacementButtons();
    float under = std::clamp(at.y - kArrowGap * scale, margin, screen.y - margin);
    if (!below && OverlapsAny({x - w / 2, y - h / 2, w, h}, buttons) &&
        !OverlapsAny({x - w / 2, under - h / 2, w, h}, buttons)) {
      below = true;
      y = under;
    }
  }
  if (!target.ground && rt) {
    // An arrow over the time controls would hide them, and one past them would seem to mean
    // them: the ring alone shows such a button.
    float w = rt->sizeDelta.x * scale, h = rt->sizeDelta.y * scale;
    if (OverlapsAny({x - w / 2, y - h / 2, w, h}, ControlsInTheWay())) return arrow->SetActive(false);
  }
  if (arrowText) arrowText->text = below ? "\u25B2" : "\u25BC";
  if (rt) rt->SetScreenPosition({x, y});
}

void Window_Guide::RingWidget(const FirstGameGuide::Target& target) {
  if (!frame) return;
  frame->SetActive(target.any && !target.ground);
  if (!frame->activeSelf()) return;
  engine::Canvas* canvas = engine::Canvas::Of(frame);
  float scale = canvas ? canvas->ScaleFactor() : 1;
  if (auto* rt = engine::RectTransform::Of(frame)) {
    rt->sizeDelta = {target.widget.width / scale + 2 * kFrameOutset, target.widget.height / scale + 2 * kFrameOutset};
    rt->SetScreenPosition({target.widget.x + target.widget.width / 2, target.widget.y + target.widget.height / 2});
  }
  if (auto* image = frame->GetComponent<engine::Image>()) {
    double phase = std::sin(engine::Time::interfaceTime() * kFramePulse * 2 * 3.14159265358979);
    image->color.a = static_cast<float>(0.65 + 0.35 * phase);
  }
}

void Window_Guide::HidePointers() {
  arrow->SetActive(false);
  if (frame) frame->SetActive(false);
}

void Window_Guide::Update() {
  if (FirstGameGuide::Exists() && FirstGameGuide::Instance()->Current()) PointAt(FirstGameGuide::TargetOf(hint));
  KeepClearOfTheShop();
}

// The hint speaks of the shop and stays while it is open: above its panel, not under it.
void Window_Guide::KeepClearOfTheShop() {
  if (!panel) return;
  float top = -panelHome;  // reference pixels under the top of the screen
  WindowBase* shop = GUIController::Instance()->GetWindow(WindowKey::Shop);
  engine::Transform* shopPanel = shop ? shop->transform().Find("Panel_Shop") : nullptr;
  engine::Canvas* canvas = engine::Canvas::Of(panel->gameObject());
  if (shopPanel && canvas) {
    float scale = canvas->ScaleFactor();
    engine::Rect r = engine::RectTransform::ScreenRectOf(shopPanel->gameObject());
    float shopTop = (engine::Canvas::ScreenSize().y - (r.y + r.height)) / scale;
    float height = panel->sizeDelta.y * panel->gameObject()->transform().localScale.y;
    top = std::min(top, std::max(kHighestTop, shopTop - kShopGap - height));
  }
  panel->anchoredPosition.y = -top;
}

void Window_Guide::OnDestroy() {
  if (PlayerInfo::Exists()) PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}
