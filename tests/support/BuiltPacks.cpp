/*
 * Points the engine's pack loader at the build's data folder and loads packs by name, stopping at
 * the first failure.
 */
#include "BuiltPacks.h"

#include "engine/Application.h"
#include "engine/AssetPacks.h"

namespace built_packs {

namespace {
// File adds no separators of its own, so both the leading and the trailing slash are needed.
constexpr const char* kFolder = "/AssetBundles/Linux/";
}

void UseBuiltData() { engine::Application::SetDataPath(RINGHOLD_DATA_DIR); }

::testing::AssertionResult Load(std::initializer_list<const char*> packs, Start start) {
  UseBuiltData();
  if (start == Start::Fresh) engine::AssetPacks::Reset();
  engine::AssetPacks::SetFolder(kFolder);
  if (!engine::AssetPacks::IsInitialized()) engine::AssetPacks::Initialize();
  for (const char* pack : packs)
    if (!engine::AssetPacks::LoadPackNow(pack)) return ::testing::AssertionFailure() << "the built pack \"" << pack << "\" could not be read";
  return ::testing::AssertionSuccess();
}

void LoadCharacterPacks() {
  // Numbers run from 1 and the first failed load ends the loop: without zombie2, zombie3 would
  // never be tried.
  for (int n = 1; engine::AssetPacks::LoadPackNow("zombies/zombie" + std::to_string(n)); ++n) {
  }
  for (int n = 1; engine::AssetPacks::LoadPackNow("soldiers/soldier" + std::to_string(n)); ++n) {
  }
}

std::string File(const std::string& pack) { return std::string(RINGHOLD_DATA_DIR) + kFolder + pack; }

}  // namespace built_packs
