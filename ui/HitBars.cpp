/*
 * Keeps one entry per bar taken from the window: the first hit takes it, later hits renew its
 * time, and Forget or Update returns it.
 */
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

// Bars already up stay until the next Update.
void HitBars::SetEnabled(bool enabled) { enabledSetting = enabled; }
bool HitBars::Enabled() { return enabledSetting; }

void HitBars::OnHit(GameActor* actor, double now) {
  if (!enabledSetting || !actor || dynamic_cast<Warrior*>(actor)) return;
  if (auto it = shown.find(actor); it != shown.end()) {
    it->second.lastHit = now;
    return;
  }
  Window_HUDBar* bars = BarWindow();
  // Nothing is recorded without the window, so a later hit tries again.
  if (!bars) return;
  bars->AddHPBar(actor);
  shown.emplace(actor, Shown{actor, now});
}

void HitBars::Forget(GameActor* actor) {
  if (shown.erase(actor) == 0) return;
  if (Window_HUDBar* bars = BarWindow()) bars->SubHPBar(actor);
}

void HitBars::Update(double now) {
  Window_HUDBar* bars = BarWindow();
  for (auto it = shown.begin(); it != shown.end();) {
    GameActor* actor = it->second.actor.get();
    bool gone = !actor || actor->CurrHP() <= 0 || !actor->InPlay();
    // A hit at 10 keeps its bar until just before 14.
    if (enabledSetting && !gone && now - it->second.lastHit < kShowSeconds) {
      ++it;
      continue;
    }
    // Uses the key because the handle may be null here, and runs before erase invalidates the
    // iterator.
    if (bars) bars->SubHPBar(it->first);
    it = shown.erase(it);
  }
}
