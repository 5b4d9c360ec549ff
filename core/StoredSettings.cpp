/*
 * Applies the saved sound and shadow preferences to the engine, with defaults where none is
 * stored, and caps the frame rate on phones.
 */
#include "core/StoredSettings.h"

#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"

void StoredSettings::ApplyFrameRate() {
  if (engine::Application::IsPhone()) engine::Application::SetTargetFrameRate(30);
}

void StoredSettings::ApplySound() {
  // A stored nonzero value means muted; with nothing stored, sound plays.
  bool muted = engine::PlayerPrefs::HasKey("Sound") && engine::PlayerPrefs::GetInt("Sound") != 0;
  engine::AudioSource::SetPaused(muted);
}

void StoredSettings::ApplyShadow() {
  if (engine::PlayerPrefs::HasKey("Shadow")) {
    engine::QualitySettings::SetShadows(engine::PlayerPrefs::GetInt("Shadow"));
    // Filtering follows the shadow value the engine now reports: on for 1, off for any other.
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
