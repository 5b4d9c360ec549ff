/*
 * Checks how stored preferences become engine settings. The fixture points the config path at an
 * empty temporary folder and reloads the preferences, so each test starts with nothing stored.
 * Tests then write keys, call the matching Apply method and read the engine's global state, which
 * TearDown puts back.
 */
#include <gtest/gtest.h>

#include "game/StoredSettings.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/PlayerPrefs.h"
#include "engine/QualitySettings.h"
#include "support/TempDir.h"

namespace {

class StoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetConfigPath(dir.path());
    engine::PlayerPrefs::Reload();
  }
  void TearDown() override {
    // The path changes before the reload, so values stored by this test don't reach the next.
    engine::Application::SetConfigPath({});
    engine::PlayerPrefs::Reload();
    engine::Application::SetPlatform("Linux");
    engine::Application::SetTargetFrameRate(-1);
    engine::AudioSource::SetPaused(false);
  }
  TempDir dir;
};

}  // namespace

TEST_F(StoredSettingsTest, FirstLaunchPlaysAudioWithHardShadowsAndFiltering) {
  // Paused beforehand, so the check below proves that ApplyAll resumes playback.
  engine::AudioSource::SetPaused(true);
  StoredSettings::ApplyAll();
  EXPECT_FALSE(engine::AudioSource::Paused());
  EXPECT_EQ(engine::QualitySettings::shadows(), 1);
  EXPECT_TRUE(engine::QualitySettings::anisotropicFiltering());
  EXPECT_EQ(engine::Application::TargetFrameRate(), -1);  // not a phone
  engine::Application::SetPlatform("Android");
  StoredSettings::ApplyFrameRate();
  EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
}

TEST_F(StoredSettingsTest, StoredShadowAndSoundValues) {
  struct Case {
    int shadow;
    int expectedQuality;
    bool filtering;
  };
  // Filtering is on for 1 alone; 2 turns it off again.
  for (Case c : {Case{0, 0, false}, Case{1, 1, true}, Case{2, 2, false}}) {
    engine::PlayerPrefs::SetInt("Shadow", c.shadow);
    StoredSettings::ApplyShadow();
    EXPECT_EQ(engine::QualitySettings::shadows(), c.expectedQuality) << c.shadow;
    EXPECT_EQ(engine::QualitySettings::anisotropicFiltering(), c.filtering) << c.shadow;
  }
  // Sound is inverted: 1 pauses, 0 plays.
  engine::PlayerPrefs::SetInt("Sound", 1);
  StoredSettings::ApplySound();
  EXPECT_TRUE(engine::AudioSource::Paused());
  engine::PlayerPrefs::SetInt("Sound", 0);
  StoredSettings::ApplySound();
  EXPECT_FALSE(engine::AudioSource::Paused());
}
