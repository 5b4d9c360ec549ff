/*
 * Copies the current settings into the canvas, audio, graphics, bar and minimap switches, and
 * repeats the whole copy after each change.
 */
#include "ui/AppliedSettings.h"

#include "base/GameSettings.h"
#include "engine/AudioSource.h"
#include "engine/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "ui/HitBars.h"
#include "ui/Minimap.h"

namespace {

std::function<void(bool)>& FullscreenHook() {
  static std::function<void(bool)> hook;
  return hook;
}

}  // namespace

void AppliedSettings::Apply() {
  const GameSettings& s = GameSettings::Current();
  // Percent becomes a factor: 150 gives 1.5.
  engine::Canvas::SetInterfaceScale(static_cast<float>(s.InterfaceScale()) / 100.0f);
  engine::AudioSource::SetGroupVolumes(static_cast<float>(s.MusicVolume()) / 100.0f, static_cast<float>(s.EffectsVolume()) / 100.0f);
  engine::QualitySettings::SetLowEffects(s.Effects() == GameSettings::EffectsQuality::Low);
  // Calling an empty std::function would throw, so fullscreen is skipped until a hook is set.
  if (FullscreenHook()) FullscreenHook()(s.Fullscreen());
  HitBars::SetEnabled(s.ExtraHpBars());
  Minimap::SetShown(s.Minimap());
}

void AppliedSettings::Follow() {
  static bool following = false;
  Apply();
  // A repeated call applies again but must not subscribe twice.
  if (following) return;
  following = true;
  GameSettings::Current().changed.Add(&following, [] { Apply(); });
}

// Does not call the hook; the setting reaches it at the next Apply.
void AppliedSettings::SetFullscreenHook(std::function<void(bool)> hook) { FullscreenHook() = std::move(hook); }
