// The art the packer draws, read back from the built packs as the game reads it: every
// picture a window or effect may ask for is there, the music loops are real loops, and a
// second build gives the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/ComponentTypes.h"
#include "engine/Application.h"
#include "engine/AssetPacks.h"
#include "engine/FileBytes.h"
#include "support/BuiltPacks.h"

namespace {

// Checks the gui, effects and sounds packs through the engine's own lookups. The fixture registers
// the game components and loads the three packs before each of its tests, then resets the shared
// pack registry, so no loaded pack carries over. Picture tests build a list of keys and hand it to
// one helper that looks each up; the music test instead reads the raw WAV bytes and measures them.
// The build test stands outside the fixture: it runs the packer as a separate program and compares
// files on disk.
class ArtPacksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed load is fatal here, so googletest skips the test body and only TearDown still runs.
    RegisterGameComponents();
    ASSERT_TRUE(built_packs::Load({"gui", "effects", "sounds"}));
  }
  void TearDown() override { engine::AssetPacks::Reset(); }

  // The ASSERT leaves only this helper, not the calling test: names after the first missing one go
  // unchecked, while the caller carries on with its next statement.
  static void ExpectSprites(const char* pack, const char* sheet, const std::vector<std::string>& names) {
    for (const std::string& n : names) {
      const engine::Sprite* s = engine::AssetPacks::LoadSprite(pack, sheet, n);
      ASSERT_NE(s, nullptr) << sheet << ": " << n;
      EXPECT_GT(s->rect.width, 0) << n;
      EXPECT_NE(s->texture, nullptr) << n;
    }
  }
};

// Adds up to 54 keys: 18 fixed names, 3 levels each of Energy and Wall, and 6 soldiers at 5
// levels, such as "Medic4".
TEST_F(ArtPacksTest, EveryActorIconKeyTheInformationWindowCanMakeExists) {
  std::vector<std::string> keys{"Command Center", "Supply Depot", "Energy Storage", "Metal Storage", "TurretT1", "TurretT1+",
                                "Turret", "Goliath", "Tank", "Drone", "Battleship", "Engineering Bay", "Nuclear laboratory",
                                "Factory", "Biotechnology", "Airport", "Warrior", "Mine"};
  for (int level = 1; level <= 3; ++level) {
    keys.push_back("Energy" + std::to_string(level));
    keys.push_back("Wall" + std::to_string(level));
  }
  for (const char* soldier : {"Marine", "Medic", "Gunner", "Sniper", "Officer", "Miner"})
    for (int level = 1; level <= 5; ++level) keys.push_back(soldier + std::to_string(level));
  ExpectSprites("gui", "ActorIcons", keys);
}

TEST_F(ArtPacksTest, EveryResearchHasAColouredAndAGreyedIcon) {
  // One call per key, so a missing icon for one research does not hide gaps in the others.
  for (const char* key : {"NuclearPower", "NuclearDelay", "InfantryWeapon", "InfantryArmor", "Tank", "UltraBoost", "Battleship",
                          "Nemesis", "DragonSkin", "BladeStorm", "Warrior", "Repair"})
    ExpectSprites("gui", "UpgradeIcons", {key, std::string(key) + "_GS"});
  const auto* sheet = engine::AssetPacks::LoadSpriteSheet("gui", "UpgradeIcons");
  ASSERT_NE(sheet, nullptr);
  // 12 keys times 2 icons: an extra picture in the sheet fails here, so a new research must be
  // added to the list above as well.
  ASSERT_EQ(sheet->size(), 24u);
}

TEST_F(ArtPacksTest, WindowPicturesAndWorldMarkersExist) {
  ExpectSprites("gui", "GUI",
                {"Panel", "Panel_Title", "Button", "Button_Pressed", "Button_Disabled", "Button_Close", "Tab_Active", "Tab_Inactive",
                 "Lock", "Lock_Overlay", "Icon_Energy", "Icon_Metal", "Icon_Population", "Icon_Kill", "HPBar_Back", "HPBar_Green",
                 "HPBar_Frame", "Bar_Back", "Bar_Fill", "Grid", "Arrow", "Circle1", "Circle2", "NuclearAim", "Cmd_Repair"});
}

TEST_F(ArtPacksTest, EffectFramesComeInFullSeries) {
  std::vector<std::string> names{"Flash_Rifle", "Flash_Cannon", "Bullet", "Missile", "Plasma", "NuclearMissile", "Laser_Beam", "Laser_Glow"};
  // Frame numbers start at 0 without padding, so a 16-frame series ends at "Explosion_15".
  for (int f = 0; f < 16; ++f) {
    names.push_back("Explosion_" + std::to_string(f));
    names.push_back("Nuclear_" + std::to_string(f));
  }
  for (int f = 0; f < 8; ++f) names.push_back("BladeStorm_" + std::to_string(f));
  for (const char* m : {"Skin", "Iron", "Stone", "Wood", "Ooze"})
    for (int f = 0; f < 4; ++f) names.push_back(std::string("Hit_") + m + "_" + std::to_string(f));
  ExpectSprites("effects", "Effects", names);
}

// The caller must make sure that four bytes exist at `at`; memcpy avoids an unaligned read.
std::uint32_t U32(const std::vector<std::uint8_t>& b, size_t at) {
  std::uint32_t v;
  std::memcpy(&v, &b[at], 4);
  return v;
}

// Skips the 44-byte header, then 4 bytes per stereo frame and 2 per channel: frame 10, channel 1
// is at 44 + 40 + 2 = 86. There is no bounds check, so the size must be verified first.
std::int16_t Sample(const std::vector<std::uint8_t>& b, size_t frame, int channel) {
  std::int16_t v;
  std::memcpy(&v, &b[44 + frame * 4 + static_cast<size_t>(channel) * 2], 2);
  return v;
}

TEST_F(ArtPacksTest, MusicLoopsAreStereoLoopsWithoutASeam) {
  for (const char* clip : {"Calm", "Battle"}) {
    const std::vector<std::uint8_t>* wav = engine::AssetPacks::LoadBytes("sounds", clip);
    ASSERT_NE(wav, nullptr) << clip;
    // Must precede the header reads below, which reach up to byte 43.
    ASSERT_GT(wav->size(), 44u);
    ASSERT_EQ(std::memcmp(wav->data(), "RIFF", 4), 0);
    EXPECT_EQ((*wav)[22], 2) << "stereo";
    std::uint32_t rate = U32(*wav, 24);
    EXPECT_EQ((*wav)[34], 16) << "16-bit";
    // Byte 40 holds the data size in bytes; a frame is two 16-bit samples, hence 4.
    size_t frames = U32(*wav, 40) / 4;
    // Proves that the samples fill the file exactly, which keeps every Sample call below in
    // bounds.
    ASSERT_EQ(44 + frames * 4, wav->size());
    double seconds = static_cast<double>(frames) / rate;
    EXPECT_GE(seconds, 20) << clip;
    EXPECT_LE(seconds, 40) << clip;
    // Headroom: the loudest sample stays well below full scale; and it is not silence.
    int peak = 0;
    // Sum of the left channel's sample-to-sample changes; 64 bits wide because millions of steps
    // could overflow an int.
    long long stepSum = 0;
    for (size_t i = 0; i < frames; ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(Sample(*wav, i, 0))));
      if (i > 0) stepSum += std::abs(Sample(*wav, i, 0) - Sample(*wav, i - 1, 0));
    }
    EXPECT_GT(peak, 8000) << clip;
    EXPECT_LT(peak, 30000) << clip;
    // Going round from the end to the start is no bigger a step than the music takes anyway.
    double typicalStep = static_cast<double>(stepSum) / static_cast<double>(frames - 1);
    for (int ch = 0; ch < 2; ++ch)
      EXPECT_LT(std::abs(Sample(*wav, frames - 1, ch) - Sample(*wav, 0, ch)), 4 * typicalStep + 50) << clip;
  }
}

TEST(ArtPacksBuild, ASecondBuildGivesTheSameBytes) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path out = fs::temp_directory_path() / ("ringhold_art_" + std::to_string(::getpid()));
  // A failed ASSERT below returns before the final cleanup, so a reused process id could meet old
  // output.
  fs::remove_all(out);
  // Quotes keep a path with spaces as one shell argument.
  std::string cmd = std::string("\"") + RINGHOLD_PACKER + "\" --source \"" + RINGHOLD_SOURCE_DIR + "/packs\" --out \"" + out.string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const char* pack : {"gui", "effects", "sounds"}) {
    auto again = engine::ReadFileBytes(out / pack);
    auto built = engine::ReadFileBytes(built_packs::File(pack));
    // Both reads must succeed before either result is dereferenced.
    ASSERT_TRUE(again && built) << pack;
    EXPECT_TRUE(*again == *built) << pack;
  }
  fs::remove_all(out);
}

}  // namespace
