// libFuzzer target for the saved-file reader. Any input must either be refused with a message
// or read into a graph that dumps, writes, and reads back to the same dump.
//
// The accepted classes are those of the game's files plus a class that refers to itself, so
// that reference cycles, deep chains and shared objects can be expressed at all.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/nrbf/DotNetTypes.h"
#include "engine/nrbf/NrbfDump.h"
#include "engine/nrbf/NrbfReader.h"
#include "engine/nrbf/NrbfWriter.h"
#include "rules/ResearchRecords.h"

namespace {

using namespace engine::nrbf;

LayoutPtr Layout(std::string name, std::string library, std::vector<MemberInfo> members) {
  return std::make_shared<ClassLayout>(ClassLayout{std::move(name), std::move(library), std::move(members)});
}

NrbfSchema MakeSchema() {
  const std::string lib = "Ringhold, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  using E = DotNetTypes::ListElement;
  auto intList = DotNetTypes::ListLayout(E::Int32());
  auto stringList = DotNetTypes::ListLayout(E::String());
  auto actorList = DotNetTypes::ListLayout(E::Class("GameSaveSystem+ActorInfo", lib));
  auto nodeList = DotNetTypes::ListLayout(E::Class("Node", lib));
  auto upgrade = MemberType::Class("GameSaveSystem+UpgradeInfo", lib);

  std::vector<MemberInfo> save = {
      {"Version", MemberType::Int32()},       {"Kill", MemberType::Int32()},
      {"Energy", MemberType::Int32()},        {"Metal", MemberType::Int32()},
      {"NuclearTimeSec", MemberType::Int32()}, {"NuclearDelay", MemberType::Boolean()},
      {"spawnTime", MemberType::Single()},    {"currSpawnTime", MemberType::Single()},
      {"stage", MemberType::Int32()},         {"currStage", MemberType::Int32()},
      {"bossStage", MemberType::Int32()},     {"isBreakTime", MemberType::Boolean()},
      {"timer", MemberType::Single()},        {"zombieCount", MemberType::Int32()},
      {"deleteCount", MemberType::Int32()},   {"breakCount", MemberType::Int32()},
      {"totalBreakCount", MemberType::Int32()}, {"zombieIndexs", MemberType::SystemClass(intList->name)},
  };
  for (const ResearchRecord& r : kResearchRecords) save.push_back({r.name, upgrade});
  save.push_back({"actorInfos", MemberType::SystemClass(actorList->name)});

  NrbfSchema schema;
  for (const LayoutPtr& l : {intList, stringList, actorList, nodeList, DotNetTypes::BoxedInt32Layout()}) schema.Add(l);
  schema.Add(Layout("GameSaveSystem+SaveData", lib, save));
  schema.Add(Layout("GameSaveSystem+SaveList", lib, {{"names", MemberType::SystemClass(stringList->name)}}));
  schema.Add(Layout("GameSaveSystem+UpgradeInfo", lib,
                    {{"TimeSec", MemberType::Int32()}, {"IsWait", MemberType::Boolean()}, {"Level", MemberType::Int32()},
                     {"IsComplete", MemberType::Boolean()}, {"IsClose", MemberType::Boolean()}, {"Money", MemberType::Int32()}}));
  schema.Add(Layout("GameSaveSystem+ActorInfo", lib,
                    {{"assetName", MemberType::String()}, {"Level", MemberType::Int32()}, {"Exp", MemberType::Int32()},
                     {"HP", MemberType::Int32()}, {"x", MemberType::Single()}, {"z", MemberType::Single()}}));
  schema.Add(Layout("Node", lib,
                    {{"name", MemberType::String()}, {"next", MemberType::Class("Node", lib)},
                     {"children", MemberType::SystemClass(nodeList->name)}, {"tags", MemberType::StringArray()},
                     {"weights", MemberType::PrimitiveArray(PrimitiveType::Single)}, {"flag", MemberType::Boolean()}}));
  return schema;
}

// Smaller than the game's bounds so each run stays fast; the checks are the same code.
ReadLimits FuzzLimits() {
  ReadLimits limits;
  limits.maxValues = 1u << 16;
  limits.maxObjects = 1u << 12;
  limits.maxStringBytes = 1u << 14;
  return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const NrbfSchema schema = MakeSchema();
  static const ReadLimits limits = FuzzLimits();
  std::string error;
  ObjectPtr root = NrbfReader::Read(std::span(data, size), schema, error, limits);
  if (!root) {
    if (error.empty()) __builtin_trap();  // refused without saying why
    return 0;
  }
  auto dump = NrbfDump::Dump(root);
  if (!dump) __builtin_trap();
  auto bytes = NrbfWriter::Write(root, error);
  if (!bytes) __builtin_trap();  // a graph we read must be one we can write
  ObjectPtr again = NrbfReader::Read(*bytes, schema, error, limits);
  if (!again || NrbfDump::Dump(again) != dump) __builtin_trap();
  return 0;
}
