#pragma once
// How the save records look inside the files: the class layouts of the game's records under
// one library name, and the conversion between records and object graphs.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfSchema.h"
#include "engine/nrbf/NrbfValue.h"
#include "campaign/GameSaveSystem.h"

class SaveFormat {
 public:
  explicit SaveFormat(std::string library);

  const std::string& Library() const { return library; }
  // Every class any of the three files may hold.
  const engine::nrbf::NrbfSchema& Schema() const { return schema; }

  // Object graphs, as the .NET formatter would see the records: every string its own
  // instance, every list filled by appending.
  engine::nrbf::ObjectPtr Graph(const GameSaveSystem::SaveData& data) const;
  engine::nrbf::ObjectPtr Graph(const GameSaveSystem::SaveList& list) const;
  engine::nrbf::ObjectPtr LanguageGraph(std::int32_t language) const;

  std::optional<std::vector<std::uint8_t>> Encode(const engine::nrbf::ObjectPtr& graph, std::string& error) const;

  // The root of a file of any of the three kinds.
  engine::nrbf::ObjectPtr Read(std::span<const std::uint8_t> bytes, std::string& error) const;

  // Records back from a file. Nothing, with a message, when the file is damaged or its root
  // is another kind of object. A null string reads as an empty one. The names of a save list
  // come as they are written, UTF-8 or not: the caller judges them.
  std::optional<GameSaveSystem::SaveData> ReadSaveData(std::span<const std::uint8_t> bytes, std::string& error) const;
  std::optional<GameSaveSystem::SaveList> ReadSaveList(std::span<const std::uint8_t> bytes, std::string& error) const;
  std::optional<std::int32_t> ReadLanguage(std::span<const std::uint8_t> bytes, std::string& error) const;

  // The bounds every file is read under. The writer keeps to them as well: a file the game
  // writes is one it can read back.
  static constexpr engine::nrbf::ReadLimits kLimits{};
  // The save list is read with its names as they are, so that one bad name costs only itself.
  static constexpr engine::nrbf::ReadLimits kListLimits = [] {
    engine::nrbf::ReadLimits limits;
    limits.requireUtf8 = false;
    return limits;
  }();
  // Largest file any of them reads.
  static constexpr std::size_t kMaxFileBytes = kLimits.maxBytes;
  // The most actors a saved game holds and names the save list holds. Each actor takes two
  // objects (its record and its template name) and at most eight values (six members and two
  // list slots); each name one object and at most two slots; the rest of a file needs far less
  // than the margin left.
  static constexpr std::size_t kMaxSavedActors = 100000;
  static constexpr std::size_t kMaxSaveNames = 200000;
  static_assert(kMaxSavedActors * 2 + 1024 <= kLimits.maxObjects && kMaxSavedActors * 8 + 4096 <= kLimits.maxValues);
  static_assert(kMaxSaveNames + 1024 <= kLimits.maxObjects && kMaxSaveNames * 2 + 4096 <= kLimits.maxValues);

  // The bytes of a graph, checked by reading them back under kLimits: nothing, with a
  // message, when the file would not load.
  std::optional<std::vector<std::uint8_t>> EncodeReadable(const engine::nrbf::ObjectPtr& graph,
                                                          std::string& error) const;

  // Class names, as written.
  static constexpr const char* kSaveList = "GameSaveSystem+SaveList";
  static constexpr const char* kSaveData = "GameSaveSystem+SaveData";
  static constexpr const char* kUpgradeInfo = "GameSaveSystem+UpgradeInfo";
  static constexpr const char* kActorInfo = "GameSaveSystem+ActorInfo";

  struct Layouts {
    engine::nrbf::LayoutPtr upgrade, actor, saveData, saveList, intList, stringList, actorList, boxedInt;
  };
  const Layouts& Classes() const { return layouts; }

 private:
  engine::nrbf::ObjectPtr RootOf(std::span<const std::uint8_t> bytes, const engine::nrbf::LayoutPtr& expected,
                                 std::string& error, const engine::nrbf::ReadLimits& limits = kLimits) const;

  std::string library;
  Layouts layouts;
  engine::nrbf::NrbfSchema schema;
};
