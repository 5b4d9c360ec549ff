#include "ui/Window_Guide.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/TextLookup.h"
#include "localization/TextTables.h"
#include "rules/PlayerInfo.h"

namespace {

std::string Word(std::string_view key) { return TextLookup::Text(TextTables::Hints(), key); }

// How far the arrow's centre stands from what it points at, in reference pixels: clear of a
// widget's edge, or of a building standing on the ground point.
constexpr float kArrowGap = 34;
constexpr float kGroundGap = 80;

}  // namespace

void Window_Guide::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  title = ChildComponent<engine::Text>({"Panel", "Title"});
  message = ChildComponent<engine::Text>({"Panel", "Text"});
  gotIt = ChildComponent<engine::Text>({"Panel", "GotIt", "Text"});
  arrow = Child({"Arrow"});
  arrowText = arrow ? arrow->GetComponent<engine::Text>() : nullptr;
  Bind({"Panel", "GotIt"}, [] { FirstGameGuide::Instance()->Dismiss(); });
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
    if (!camera) return arrow->SetActive(false);
    engine::Vector3 p = engine::WorldToScreenPoint(*camera, target.point);
    at = {p.x, p.y};
  } else if (target.any) {
    at = {target.widget.x + target.widget.width / 2, target.widget.y + target.widget.height / 2};
  } else {
    return arrow->SetActive(false);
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
  if (arrowText) arrowText->text = below ? "\u25B2" : "\u25BC";
  if (auto* rt = engine::RectTransform::Of(arrow)) rt->SetScreenPosition({x, y});
}

void Window_Guide::Update() {
  if (FirstGameGuide::Exists() && FirstGameGuide::Instance()->Current()) PointAt(FirstGameGuide::TargetOf(hint));
}

void Window_Guide::OnDestroy() {
  if (PlayerInfo::Exists()) PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}
