// Saves taken out of the game as files and brought back in (the load window's export and
// import): the bytes move unchanged, and only what reads as a saved game is let in.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "campaign/GameSaveSystem.h"
#include "engine/Application.h"
#include "support/TempDir.h"
#include "ui/SaveTransfer.h"

namespace {

using SaveData = GameSaveSystem::SaveData;

class SaveTransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousPath = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(dir.path() / "saves");
    GameSaveSystem::SaveNames() = {};
    GameSaveSystem::SetCapture([](SaveData& d) {
      d = SaveData{};
      d.Kill = 77;
      d.Energy = 1234;
      d.Metal = 4321;
      return true;
    });
  }
  void TearDown() override {
    GameSaveSystem::SetCapture(nullptr);
    GameSaveSystem::SaveNames() = {};
    engine::Application::SetPersistentDataPath(previousPath);
  }
  std::map<std::string, std::vector<std::uint8_t>> Snapshot() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() / "saves", ec)) {
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
  }
  TempDir dir;
  std::filesystem::path previousPath;
};

TEST_F(SaveTransferTest, AnExportedSaveComesBackUnderAnotherNameByteForByte) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("phone"));
  std::string error;
  auto bytes = GameSaveSystem::ExportGame("phone", error);
  ASSERT_TRUE(bytes) << error;
  EXPECT_EQ(*bytes, Snapshot()["phone.QSD"]);

  ASSERT_TRUE(GameSaveSystem::ImportGame("desktop", *bytes, error)) << error;
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"phone", "desktop"}));
  EXPECT_EQ(Snapshot()["desktop.QSD"], *bytes);
  auto loaded = GameSaveSystem::LoadGame("desktop");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Kill, 77);

  // The list survives a restart with both names.
  GameSaveSystem::SaveNames() = {};
  GameSaveSystem::LoadList();
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"phone", "desktop"}));

  // Brought in again under a listed name: replaced, not listed twice.
  ASSERT_TRUE(GameSaveSystem::ImportGame("phone", *bytes, error)) << error;
  EXPECT_EQ(GameSaveSystem::SaveNames().names.size(), 2u);
}

TEST_F(SaveTransferTest, WhatIsNoSaveOrHasARefusedNameIsNotLetIn) {
  ASSERT_TRUE(GameSaveSystem::SaveGame("kept"));
  std::string error;
  auto good = GameSaveSystem::ExportGame("kept", error);
  ASSERT_TRUE(good);
  std::vector<std::uint8_t> cut(good->begin(), good->begin() + static_cast<long>(good->size() / 2));
  std::vector<std::uint8_t> flipped = *good;
  flipped[flipped.size() / 2] ^= 0x5a;
  const struct {
    const char* what;
    std::string name;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"text", "junk", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
      {"an empty file", "empty", {}},
      {"half a save", "half", cut},
      {"the list's own name", "SaveList", *good},
      {"a path", "../outside", *good},
  };
  const auto before = Snapshot();
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(GameSaveSystem::ImportGame(c.name, c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(GameSaveSystem::SaveNames().names, (std::vector<std::string>{"kept"}));
  // A flipped byte inside may still read as a save; if it does, it is checked like any save
  // when loaded, and if it does not, nothing is written.
  if (!GameSaveSystem::ImportGame("flipped", flipped, error)) {
    EXPECT_EQ(Snapshot(), before);
  }
  EXPECT_FALSE(GameSaveSystem::ExportGame("never saved", error));
}

TEST(SaveTransferNames, AFileIsListedUnderItsNameWithoutTheEnding) {
  const std::pair<const char*, const char*> cases[] = {
      {"base.QSD", "base"}, {"base.qsd", "base"}, {"My Base.Qsd", "My Base"}, {"base", "base"},
      {"base.QSD.QSD", "base.QSD"}, {".QSD", ".QSD"}, {"base.txt", "base.txt"}};
  for (const auto& [file, name] : cases) EXPECT_EQ(SaveTransfer::NameOfFile(file), name) << file;
}

}  // namespace
