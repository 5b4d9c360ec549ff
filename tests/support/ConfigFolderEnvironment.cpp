// Tests never touch the player's settings: a game that ends in a test keeps its best in a
// settings folder of the test run's own, unless the test names another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

class ConfigFolderEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("ringhold-test-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

 private:
  std::filesystem::path folder;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new ConfigFolderEnvironment);

}  // namespace
