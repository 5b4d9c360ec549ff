/*
 * Reads asset packs into memory and hands out what is in them by pack and asset name. Initialize
 * has to run before the first load; LoadPackNow then stores a pack's raw entries, and the lookups
 * decode templates, scenes and sprite sheets when first asked for them. Decoded results stay in
 * the shared state, so the pointers handed out remain good until Reset. An entry that cannot be
 * decoded is marked as failed and is not tried again. The routines and asynchronous forms do their
 * work synchronously and return finished operations.
 */
#include "engine/AssetPacks.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/JsonRead.h"
#include "engine/Names.h"
#include "engine/Runtime.h"
#include "engine/pack/PackFile.h"
#include "engine/pack/SpriteSheetCodec.h"
#include "engine/pack/TreeBuilder.h"

namespace engine {
namespace {

// One asset: its stored bytes plus the decoded form that suits its kind. The entry owns the
// decoded objects, and callers get plain pointers to them.
struct LoadedEntry {
  std::string name;
  pack::EntryKind kind;
  std::vector<std::uint8_t> data;
  // Built on first use.
  std::unique_ptr<GameObject> tree;
  std::vector<std::unique_ptr<GameObject>> sceneRoots;
  std::unique_ptr<std::vector<Sprite>> sprites;
  // Set when decoding fails, so that later requests give nothing at once instead of decoding and
  // logging again.
  bool failed = false;
};

// The map is sorted by lower-case name, so the order list keeps the sequence and spelling of the
// pack's index for AssetNames.
struct LoadedPack {
  std::vector<std::string> order;
  std::map<std::string, LoadedEntry> entries;  // by lower-case name
};

struct LoaderState {
  std::string folder;
  bool initialized = false;
  std::map<std::string, LoadedPack> packs;  // by lower-case name
};

LoaderState& State() {
  static LoaderState state;
  return state;
}

// Pack files are found whatever the letter case of the name asked for.
std::filesystem::path ResolvePackFile(const std::filesystem::path& folder, const std::string& pack) {
  // The exact spelling is tried first, which spares the folder scan when it matches.
  std::filesystem::path exact = folder / pack;
  std::error_code ec;
  if (std::filesystem::exists(exact, ec)) return exact;
  std::filesystem::path current = folder;
  // Walks the name one path part at a time, so that folders inside it may differ in letter case as
  // well as the file.
  for (const auto& part : std::filesystem::path(pack)) {
    std::filesystem::path next;
    for (auto it = std::filesystem::directory_iterator(current, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
      if (NamesEqual(it->path().filename().string(), part.string())) {
        next = it->path();
        break;
      }
    }
    // With no match for a part, the path is returned as asked for, and the reader has to deal with
    // the absent file.
    if (next.empty()) return exact;
    current = next;
  }
  return current;
}

// Logs when the pack is not loaded, but gives a silent null when the name is absent or belongs to
// another kind. The pointer leads into a std::map, whose elements do not move when more packs are
// added.
LoadedEntry* FindEntry(const std::string& packName, const std::string& name, pack::EntryKind kind) {
  auto& packs = State().packs;
  auto p = packs.find(ToLowerAscii(packName));
  if (p == packs.end()) {
    Debug::LogError("asset pack \"" + packName + "\" is not loaded (looking for \"" + name + "\")");
    return nullptr;
  }
  auto e = p->second.entries.find(ToLowerAscii(name));
  if (e == p->second.entries.end() || e->second.kind != kind) return nullptr;
  return &e->second;
}

// Decodes the entry's CBOR bytes. On damage it logs the reason and marks the entry as failed, so
// callers can simply return.
std::optional<nlohmann::json> ParseTree(LoadedEntry& entry) {
  std::string why;
  std::optional<nlohmann::json> j = JsonRead::ParseCbor(entry.data, why);
  if (!j) {
    Debug::LogError("asset \"" + entry.name + "\" is damaged (" + why + ")");
    entry.failed = true;
  }
  return j;
}

// Logs the builder's messages even when a tree was built; callers judge success by the returned
// pointer alone.
std::unique_ptr<GameObject> BuildTree(const nlohmann::json& tree, const std::string& assetName) {
  std::vector<std::string> errors;
  auto built = pack::TreeBuilder::Build(tree, errors);
  for (const std::string& e : errors) Debug::LogError("asset \"" + assetName + "\": " + e);
  return built;
}

}  // namespace

void AssetPacks::SetFolder(const std::string& folder) { State().folder = folder; }

std::filesystem::path AssetPacks::Folder() {
  std::string f = State().folder;
  std::filesystem::path p(f);
  // An absolute path that exists is used as it stands. Otherwise the leading slashes must go,
  // because joining a path with an absolute one drops the left side: /AssetBundles/Linux/ becomes
  // AssetBundles/Linux/ under the data folder.
  if (p.is_absolute() && std::filesystem::exists(p)) return p;
  while (!f.empty() && f.front() == '/') f.erase(f.begin());
  return Application::DataPath() / f;
}

AsyncOperationPtr AssetPacks::Initialize() {
  State().initialized = true;
  auto op = std::make_shared<AsyncOperation>();
  op->isDone = true;
  op->progress = 1;
  return op;
}

bool AssetPacks::IsInitialized() { return State().initialized; }

bool AssetPacks::IsLoaded(const std::string& pack) { return State().packs.count(ToLowerAscii(pack)) != 0; }

bool AssetPacks::LoadPackNow(const std::string& packName) {
  std::string error;
  if (LoadPackNow(packName, error)) return true;
  Debug::LogError(error);
  return false;
}

// Loads a pack at most once; the state changes only after the whole file has been read, so a
// refused pack leaves no trace and can be asked for again.
bool AssetPacks::LoadPackNow(const std::string& packName, std::string& error) {
  LoaderState& s = State();
  std::string key = ToLowerAscii(packName);
  // Comes before the initialisation test and any file access, so repeating a load is cheap.
  if (s.packs.count(key)) return true;
  if (!s.initialized) {
    error = "asset pack \"" + packName + "\" asked for before the loader was initialised";
    return false;
  }
  auto entries = pack::PackFile::Read(ResolvePackFile(Folder(), packName), error);
  if (!entries) {
    // The reader's own reason is in error at this point and is kept at the end of the new message.
    error = "asset pack \"" + packName + "\" refused: " + error;
    return false;
  }
  LoadedPack loaded;
  for (pack::Entry& e : *entries) {
    std::string lower = ToLowerAscii(e.name);
    loaded.order.push_back(e.name);
    LoadedEntry entry;
    entry.name = e.name;
    entry.kind = e.kind;
    entry.data = std::move(e.data);
    // If two names differ only in letter case, emplace keeps the first entry, while the order list
    // holds both names.
    loaded.entries.emplace(lower, std::move(entry));
  }
  s.packs.emplace(key, std::move(loaded));
  return true;
}

// The name is taken by value because a coroutine can outlive the caller's string, and a reference
// would then dangle.
Routine AssetPacks::LoadPack(std::string pack) {
  LoadPackNow(pack);
  co_return;
}

Routine AssetPacks::TryLoadPack(std::string pack) {
  std::string error;
  // The reason is dropped on purpose: this form stays silent.
  LoadPackNow(pack, error);
  co_return;
}

// The returned operation is done even when the scene could not be loaded, so waiting on it tells
// nothing about success. In that case the running scene is left as it was.
AsyncOperationPtr AssetPacks::LoadScene(const std::string& packName, const std::string& scene) {
  auto op = std::make_shared<AsyncOperation>();
  op->isDone = true;
  op->progress = 1;
  LoadedEntry* entry = FindEntry(packName, scene, pack::EntryKind::Scene);
  if (!entry) {
    Debug::LogError("scene \"" + scene + "\" is not in pack \"" + packName + "\"");
    return op;
  }
  // The roots are built once and kept as patterns; a second load of the same scene goes straight
  // to instantiating them.
  if (entry->sceneRoots.empty() && !entry->failed) {
    auto j = ParseTree(*entry);
    if (!j) return op;
    for (const auto& root : (*j)["roots"]) {
      auto built = BuildTree(root, scene);
      if (!built) {
        entry->failed = true;
        // Drops the roots already built, so a scene is never shown in part.
        entry->sceneRoots.clear();
        break;
      }
      entry->sceneRoots.push_back(std::move(built));
    }
  }
  if (entry->failed) return op;
  Runtime& rt = Runtime::Get();
  // Clearing waits until all roots are built, since a failure after this point would leave the
  // game without a scene.
  rt.ClearSceneForLoad();
  for (auto& root : entry->sceneRoots) rt.Instantiate(*root, nullptr, false);
  return op;
}

std::shared_ptr<AssetRequest> AssetPacks::LoadAssetAsync(const std::string& pack, const std::string& name) {
  auto request = std::make_shared<AssetRequest>();
  request->asset = LoadAsset(pack, name);
  request->isDone = true;
  request->progress = 1;
  return request;
}

// Builds the template on first use and gives the same object on later calls. It belongs to the
// pack, so callers instantiate from it and must not delete it.
const GameObject* AssetPacks::LoadAsset(const std::string& packName, const std::string& name) {
  LoadedEntry* entry = FindEntry(packName, name, pack::EntryKind::Template);
  if (!entry || entry->failed) return nullptr;
  if (!entry->tree) {
    auto j = ParseTree(*entry);
    if (!j) return nullptr;
    entry->tree = BuildTree(*j, name);
    if (!entry->tree) {
      entry->failed = true;
      return nullptr;
    }
  }
  return entry->tree.get();
}

const std::vector<Sprite>* AssetPacks::LoadSpriteSheet(const std::string& packName, const std::string& sheet) {
  LoadedEntry* entry = FindEntry(packName, sheet, pack::EntryKind::SpriteSheet);
  if (!entry || entry->failed) return nullptr;
  if (!entry->sprites) {
    std::string error;
    // Decodes the whole sheet at once; LoadSprite then searches the kept result by name, ignoring
    // letter case.
    auto sprites = pack::SpriteSheetCodec::Decode(entry->data, error);
    if (!sprites) {
      Debug::LogError("sprite sheet \"" + sheet + "\" in \"" + packName + "\": " + error);
      entry->failed = true;
      return nullptr;
    }
    entry->sprites = std::make_unique<std::vector<Sprite>>(std::move(*sprites));
  }
  return entry->sprites.get();
}

const Sprite* AssetPacks::LoadSprite(const std::string& pack, const std::string& sheet, const std::string& sprite) {
  const std::vector<Sprite>* sprites = LoadSpriteSheet(pack, sheet);
  if (!sprites) return nullptr;
  for (const Sprite& s : *sprites)
    if (NamesEqual(s.name, sprite)) return &s;
  return nullptr;
}

const std::vector<std::uint8_t>* AssetPacks::LoadBytes(const std::string& packName, const std::string& name) {
  auto& packs = State().packs;
  auto p = packs.find(ToLowerAscii(packName));
  if (p == packs.end()) return nullptr;
  auto e = p->second.entries.find(ToLowerAscii(name));
  if (e == p->second.entries.end()) return nullptr;
  auto kind = e->second.kind;
  // Kinds that need decoding are refused here, as they have their own loaders. Unlike FindEntry,
  // this lookup logs nothing.
  if (kind != pack::EntryKind::Sound && kind != pack::EntryKind::Font && kind != pack::EntryKind::Blob) return nullptr;
  return &e->second.data;
}

std::vector<std::string> AssetPacks::AssetNames(const std::string& pack) {
  auto& packs = State().packs;
  auto p = packs.find(ToLowerAscii(pack));
  return p == packs.end() ? std::vector<std::string>{} : p->second.order;
}

// Destroys the decoded objects too, so pointers from earlier lookups become invalid. The folder
// and the initialised flag are cleared as well, so SetFolder and Initialize must run again before
// the next load.
void AssetPacks::Reset() {
  LoaderState& s = State();
  s.packs.clear();
  s.initialized = false;
  s.folder.clear();
}

}  // namespace engine
