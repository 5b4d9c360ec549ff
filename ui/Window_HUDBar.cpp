#include "ui/Window_HUDBar.h"

#include "actors/GameActor.h"
#include "engine/AssetPacks.h"
#include "engine/Camera.h"
#include "engine/CameraMath.h"
#include "engine/Debug.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void Window_HUDBar::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsDestroy = true;
  hpBar = engine::AssetPacks::LoadAsset("gui", "HPBar");
  if (!hpBar) engine::Debug::LogError("Window_HUDBar: no bar template \"HPBar\" in pack \"gui\"");
  // The bars live in the window's full-screen layer, or on the root if the layout lacks it.
  engine::GameObject* layer = Child({"Bars"});
  barParent = layer ? layer : gameObject();
}

void Window_HUDBar::AddHPBar(GameActor* actor) {
  if (!barKeeps.empty()) {
    HPBarInfo info = barKeeps.front();
    barKeeps.erase(barKeeps.begin());
    info.actor = actor;
    info.Bar->SetActive(true);
    bars.push_back(info);
    return;
  }
  if (!hpBar) return;
  HPBarInfo info;
  info.Bar = engine::Runtime::Get().Instantiate(*hpBar, barParent);
  info.BarProgress = info.Bar->GetComponent<engine::Image>();
  if (!info.BarProgress) engine::Debug::LogError("Window_HUDBar: the bar template \"HPBar\" has no fill picture on its root");
  info.actor = actor;
  bars.push_back(info);
}

void Window_HUDBar::Keep(size_t index) {
  HPBarInfo info = bars[index];
  info.Bar->SetActive(false);
  info.actor = nullptr;
  barKeeps.push_back(info);
  bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(index));
}

void Window_HUDBar::SubHPBar(GameActor* actor) {
  if (!actor) return;
  for (size_t i = 0; i < bars.size(); ++i)
    if (bars[i].actor.get() == actor) return Keep(i);
}

void Window_HUDBar::Update() { PlaceBars(); }

void Window_HUDBar::PlaceBars() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || bars.empty()) return;
  engine::CameraView view = engine::CameraView::Of(*camera);
  float k = camera->orthographicSize > 0 ? kFullSizeZoom / camera->orthographicSize : 1.0f;
  float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  // Every bar hangs from a point anchor of the same layer, so one layout of that layer per
  // frame places them all (a layout per bar would cost more than the rest of the frame).
  engine::Rect layer = engine::RectTransform::ScreenRectOf(barParent);
  for (size_t i = 0; i < bars.size();) {
    GameActor* actor = bars[i].actor.get();
    if (!actor) {
      // The actor's object is gone without handing its bar back: keep the bar for another.
      Keep(i);
      continue;
    }
    HPBarInfo& info = bars[i++];
    if (info.BarProgress)
      info.BarProgress->fillAmount = actor->HP() > 0 ? static_cast<float>(actor->CurrHP()) / static_cast<float>(actor->HP()) : 0.0f;
    engine::Vector3 screen = view.WorldToScreen(actor->transform().position());
    if (auto* rect = engine::RectTransform::Of(info.Bar)) {
      engine::Vector2 anchor{layer.x + layer.width * rect->anchorMin.x, layer.y + layer.height * rect->anchorMin.y};
      rect->anchoredPosition = {(screen.x - anchor.x) / scale, (screen.y - anchor.y) / scale + k * kLift};
    }
    info.Bar->transform().localScale = {k, k, k};
  }
}
