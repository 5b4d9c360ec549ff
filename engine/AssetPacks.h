#pragma once
// The asset pack loader. Packs are files in <data path>/AssetBundles/<platform>/, loaded by
// name and never unloaded; everything in them is looked up without regard to letter case.
// A missing or damaged pack is refused with a logged error naming it; lookups in it give
// nothing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Sprite.h"

namespace engine {

// A background asset load; `asset` is the template, or null when there is none.
struct AssetRequest : AsyncOperation {
  const GameObject* asset = nullptr;
};

class AssetPacks {
 public:
  // 1. The pack folder, relative to the application's read-only data folder
  //    ("/AssetBundles/Linux/"), or absolute.
  static void SetFolder(const std::string& folder);
  static std::filesystem::path Folder();
  // 2. Prepares the loader; nothing loads before. Done at once.
  static AsyncOperationPtr Initialize();
  // 3. A routine that ends when the pack is loaded (at once if it already is, or if it
  //    cannot be read, which is logged).
  static Routine LoadPack(std::string pack);
  // The same without a log line when the pack cannot be read (a later step reports it).
  static Routine TryLoadPack(std::string pack);
  // 4. Replaces the scene with the named scene of a loaded pack. Done at once.
  static AsyncOperationPtr LoadScene(const std::string& pack, const std::string& scene);
  // 5. A template in the background; done at once, as packs are in memory.
  static std::shared_ptr<AssetRequest> LoadAssetAsync(const std::string& pack, const std::string& name);
  // 6. A template, or nothing.
  static const GameObject* LoadAsset(const std::string& pack, const std::string& name);
  template <typename T>
  static T* LoadAsset(const std::string& pack, const std::string& name) {
    const GameObject* t = LoadAsset(pack, name);
    return t ? t->GetComponent<T>() : nullptr;
  }
  // 7. Every sprite of a sheet in sheet order, or nothing.
  static const std::vector<Sprite>* LoadSpriteSheet(const std::string& pack, const std::string& sheet);
  // 8. One sprite of a sheet by name, or nothing.
  static const Sprite* LoadSprite(const std::string& pack, const std::string& sheet, const std::string& sprite);

  // Sounds, fonts and plain bytes, as stored.
  static const std::vector<std::uint8_t>* LoadBytes(const std::string& pack, const std::string& name);

  // Synchronous load; true when the pack is (now) loaded.
  static bool LoadPackNow(const std::string& pack);
  // The same without a log line: false with the reason, for a caller that reports it itself.
  static bool LoadPackNow(const std::string& pack, std::string& error);
  static bool IsLoaded(const std::string& pack);
  static bool IsInitialized();
  // Names of the assets of a loaded pack, in index order (tools and tests).
  static std::vector<std::string> AssetNames(const std::string& pack);
  // Forgets every pack (tests).
  static void Reset();
};

}  // namespace engine
