#include "ui/HitBars.h"

#include "actors/GameActor.h"
#include "actors/Warrior.h"
#include "ui/GUIController.h"
#include "ui/Window_HUDBar.h"

namespace {

bool enabledSetting = true;

Window_HUDBar* BarWindow() {
  return GUIController::Exists() ? GUIController::Instance()->GetWindow<Window_HUDBar>(WindowKey::HUDBar) : nullptr;
}

}  // namespace

void HitBars::SetEnabled(bool enabled) { enabledSetting = enabled; }
bool HitBars::Enabled() { return enabledSetting; }

void HitBars::OnHit(GameActor* actor, double now) {
  if (!enabledSetting || !actor || dynamic_cast<Warrior*>(actor)) return;
  for (Shown& s : shown)
    if (s.raw == actor) {
      s.lastHit = now;
      return;
    }
  Window_HUDBar* bars = BarWindow();
  if (!bars) return;
  bars->AddHPBar(actor);
  shown.push_back({actor, actor, now});
}

void HitBars::HandBack(size_t index) {
  if (Window_HUDBar* bars = BarWindow()) bars->SubHPBar(shown[index].raw);
  shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(index));
}

void HitBars::Forget(GameActor* actor) {
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i].raw == actor) return HandBack(i);
}

void HitBars::Update(double now) {
  for (size_t i = 0; i < shown.size();) {
    const Shown& s = shown[i];
    bool gone = !s.actor.get() || s.actor->CurrHP() <= 0 || !s.actor->InPlay();
    if (!enabledSetting || gone || now - s.lastHit >= kShowSeconds) HandBack(i);
    else ++i;
  }
}
