// Audio sources through SDL_mixer on the dummy driver: starts, stops, loops, the global pause,
// the fallback when no device opens, and the headroom that keeps a volley from clipping.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/AssetPacks.h"
#include "engine/AudioSource.h"
#include "engine/pack/PackFile.h"
#include "engine/sdl/SdlAudio.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "tools/packer/WavFile.h"

namespace {

// A mono 16-bit WAV: a full-scale square wave, the loudest a clip can be.
std::vector<std::uint8_t> SquareWav(float seconds, int rate = 22050) {
  int count = static_cast<int>(seconds * static_cast<float>(rate));
  std::vector<std::int16_t> samples;
  for (int i = 0; i < count; ++i) samples.push_back(static_cast<std::int16_t>((i / 25) % 2 ? 32767 : -32767));
  return packer::EncodeWav(samples, 1, rate);
}

std::atomic<int> peak{0};
std::atomic<int> heardBuffers{0};  // buffers mixed with sound in them since peak was reset
void MeasurePeak(void*, Uint8* stream, int len) {
  const auto* s = reinterpret_cast<const Sint16*>(stream);
  int p = peak.load();
  int loudest = 0;
  for (int i = 0; i < len / 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(s[i])));
  peak.store(std::max(p, loudest));
  if (loudest > 0) heardBuffers.fetch_add(1);
}

class SdlAudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Debug::SetEcho(false, false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::vector<engine::pack::Entry> entries;
    entries.push_back({"Shot", engine::pack::EntryKind::Sound, SquareWav(0.25f)});
    entries.push_back({"Music", engine::pack::EntryKind::Sound, SquareWav(0.1f)});
    ASSERT_TRUE(engine::pack::PackFile::Write(dir / "sounds", entries, error)) << error;
    engine::AssetPacks::Reset();
    engine::AssetPacks::SetFolder(dir.path().string());
    engine::AssetPacks::Initialize();
    ASSERT_TRUE(engine::AssetPacks::LoadPackNow("sounds"));
    engine::AudioSource::SetPaused(false);
  }
  void TearDown() override {
    audio.Close();
    engine::AudioSource::SetPaused(false);
    engine::AssetPacks::Reset();
    engine::Debug::SetEcho(false, true);
    EngineTest::TearDown();
  }
  engine::AudioSource* Source(const char* clip, bool loop = false) {
    auto* s = engine::GameObject::Create(clip)->AddComponent<engine::AudioSource>();
    s->clip = clip;
    s->loop = loop;
    s->Play();
    return s;
  }
  // A frame: the sources update, then the backend looks at them.
  void Frame(const std::vector<engine::AudioSource*>& sources, float dt = 1.0f / 30) {
    rt().Step(dt);
    audio.Update(sources);
  }
  TempDir dir;
  engine::SdlAudio audio;
};

TEST_F(SdlAudioTest, SourcesPlayTheirClipAndStopWhenTheyStop) {
  ASSERT_TRUE(audio.Open());
  EXPECT_EQ(audio.Driver(), "dummy");
  auto* shot = Source("Shot");
  auto* music = Source("music", true);  // names are matched without regard to case
  Frame({shot, music});
  EXPECT_EQ(audio.PlayingChannels(), 2);
  EXPECT_NEAR(shot->clipLength, 0.25f, 0.01f) << "the source learns how long its clip is";
  EXPECT_TRUE(shot->isPlaying());
  // The shot ends by its own clock; the looping music goes on.
  for (int i = 0; i < 12; ++i) Frame({shot, music});
  EXPECT_FALSE(shot->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(audio.PlayingChannels(), 1);
  // Switching an object off silences it.
  music->gameObject()->SetActive(false);
  Frame({});
  EXPECT_EQ(audio.PlayingChannels(), 0);
}

TEST_F(SdlAudioTest, PlayingAgainRestartsAndStopSilences) {
  ASSERT_TRUE(audio.Open());
  auto* shot = Source("Shot");
  Frame({shot});
  Frame({shot});
  shot->Play();
  Frame({shot});
  EXPECT_EQ(audio.PlayingChannels(), 1) << "the restart takes the place of the old sound";
  shot->Stop();
  Frame({shot});
  EXPECT_EQ(audio.PlayingChannels(), 0);
  // A clip that is not in the pack is reported and plays nothing.
  auto* missing = Source("NoSuchClip");
  Frame({missing});
  EXPECT_EQ(audio.PlayingChannels(), 0);
  EXPECT_TRUE(engine::Debug::Contains("NoSuchClip"));
}

TEST_F(SdlAudioTest, TheGlobalPausePausesEveryChannel) {
  ASSERT_TRUE(audio.Open());
  auto* music = Source("Music", true);
  Frame({music});
  engine::AudioSource::SetPaused(true);
  Frame({music});
  EXPECT_EQ(Mix_Paused(-1), 1);
  // A sound started while paused stays silent until the pause ends.
  auto* shot = Source("Shot");
  Frame({music, shot});
  EXPECT_EQ(Mix_Paused(-1), 2);
  engine::AudioSource::SetPaused(false);
  Frame({music, shot});
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(audio.PlayingChannels(), 2);
}

TEST_F(SdlAudioTest, WithoutADeviceTheDummyDriverTakesOver) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_TRUE(audio.Open());
  EXPECT_EQ(audio.Driver(), "dummy");
  EXPECT_TRUE(engine::Debug::Contains("dummy"));
  auto* shot = Source("Shot");
  Frame({shot});
  EXPECT_EQ(audio.PlayingChannels(), 1);
}

TEST_F(SdlAudioTest, AVolleyOfEqualShotsDoesNotClip) {
  // Five at once is the most one sound slot lets through.
  for (int n = 1; n <= 8; ++n) EXPECT_LE(engine::SdlAudio::Gain(1, n) * static_cast<float>(n), 1.0f) << n;
  EXPECT_GT(engine::SdlAudio::Gain(1, 1), 0.3f) << "a lone shot is still clearly heard";

  ASSERT_TRUE(audio.Open());
  std::vector<engine::AudioSource*> volley;
  for (int i = 0; i < 5; ++i) volley.push_back(Source("Shot"));
  peak = 0;
  heardBuffers = 0;
  Mix_SetPostMix(MeasurePeak, nullptr);
  Frame(volley);
  EXPECT_EQ(audio.PlayingChannels(), 5);
  // The mixer thread mixes the volley in its own time: wait until it has mixed a few buffers
  // of it (the shot is as loud throughout), within a bound only a stalled mixer reaches.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (heardBuffers.load() < 3 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Mix_SetPostMix(nullptr, nullptr);
  EXPECT_GE(heardBuffers.load(), 3) << "the mixer mixed nothing within 5 s";
  EXPECT_GT(peak.load(), 8000) << "the volley is heard";
  EXPECT_LT(peak.load(), 32000) << "and does not hit full scale";
}

}  // namespace
