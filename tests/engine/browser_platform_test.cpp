// What the browser build changes in the platform layer, checked on the desktop: the phone
// rules follow the touch screen on "WebGL", the packs' folder follows the platform, and every
// write to the persistent folder (saves, the list, preferences) tells the store to flush.
#include <gtest/gtest.h>

#include "campaign/GameSaveSystem.h"
#include "campaign/SaveFile.h"
#include "engine/Application.h"
#include "engine/PersistentStore.h"
#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

TEST(BrowserPlatform, PhoneRulesAndPackFolderFollowThePlatformAndTheScreen) {
  const struct {
    const char* platform;
    bool touch;
    bool phone;
    const char* packs;
  } cases[] = {{"Linux", false, false, "Linux"},  {"Linux", true, false, "Linux"},
               {"Android", false, true, "Linux"}, {"IPhonePlayer", false, true, "Linux"},
               {"WebGL", false, false, "WebGL"},  {"WebGL", true, true, "WebGL"}};
  for (const auto& c : cases) {
    engine::Application::SetPlatform(c.platform);
    engine::Application::SetTouchScreen(c.touch);
    EXPECT_EQ(engine::Application::IsPhone(), c.phone) << c.platform << " touch " << c.touch;
    EXPECT_EQ(engine::Application::PackPlatform(), c.packs) << c.platform;
  }
  engine::Application::SetPlatform("Linux");
  engine::Application::SetTouchScreen(false);
}

TEST(BrowserPlatform, EveryWriteToThePersistentFolderAsksForAFlushAndAFailedOneDoesNot) {
  TempDir dir;
  int flushes = 0;
  engine::PersistentStore::SetFlush([&flushes] { ++flushes; });
  std::string error;
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  ASSERT_TRUE(SaveFile::Replace(dir.path() / "a.QSD", bytes, error)) << error;
  EXPECT_EQ(flushes, 1);
  ASSERT_TRUE(SaveFile::Remove(dir.path() / "a.QSD", error)) << error;
  EXPECT_EQ(flushes, 2);
  // A folder where the file should go: nothing written, nothing to flush.
  std::filesystem::create_directories(dir.path() / "b.QSD");
  EXPECT_FALSE(SaveFile::Replace(dir.path() / "b.QSD", bytes, error));
  EXPECT_EQ(flushes, 2);

  const auto previousConfig = engine::Application::ConfigPath();
  engine::Application::SetConfigPath(dir.path() / "config");
  engine::PlayerPrefs::Reload();
  engine::PlayerPrefs::SetInt("Sound", 1);
  EXPECT_TRUE(engine::PlayerPrefs::Save());
  EXPECT_EQ(flushes, 3);
  engine::Application::SetConfigPath(previousConfig);
  engine::PlayerPrefs::Reload();
  engine::PersistentStore::SetFlush(nullptr);
}

}  // namespace
