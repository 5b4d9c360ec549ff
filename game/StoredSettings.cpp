/*
 * Copies stored preferences into engine-wide settings, so nothing is kept here and a later
 * preference change takes effect only when the matching method runs again.
 */
#include "game/StoredSettings.h"

#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"

void StoredSettings::ApplyFrameRate() {
  if (engine::Application::IsPhone()) engine::Application::SetTargetFrameRate(30);
}

void StoredSettings::ApplySound() {
  // SetPaused is called either way, so a missing key also lifts an earlier pause.
  bool muted = engine::PlayerPrefs::HasKey("Sound") && engine::PlayerPrefs::GetInt("Sound") != 0;
  engine::AudioSource::SetPaused(muted);
}

void StoredSettings::ApplyShadow() {
  if (engine::PlayerPrefs::HasKey("Shadow")) {
    int shadow = engine::PlayerPrefs::GetInt("Shadow");
    if (shadow < 0 || shadow > 2)
      engine::Debug::LogWarning("preference \"Shadow\" is " + std::to_string(shadow) + ", not 0, 1 or 2; using " +
                                (shadow < 0 ? "0" : "2"));
    engine::QualitySettings::SetShadows(shadow);
    // Reads the level back from the engine, so SetShadows must run first.
    engine::QualitySettings::SetAnisotropicFiltering(engine::QualitySettings::shadows() == 1);
  } else {
    engine::QualitySettings::SetShadows(1);
    engine::QualitySettings::SetAnisotropicFiltering(true);
  }
}

void StoredSettings::ApplyAll() {
  ApplyFrameRate();
  ApplySound();
  ApplyShadow();
}
