// Our side of the saved-file cross-check against Mono's BinaryFormatter.
//
//   nrbf_tool dump FILE                              canonical dump of any save, list or language file
//   nrbf_tool write-sample KIND FILE [--library L]   writes one of the sample files
//   nrbf_tool load FILE                              reads the file back into the game's records
//   nrbf_tool resave FILE OUT                        reads the records and writes them again
//
// The samples are built from the same values as the ones NrbfCheck.cs writes, so for every
// kind both writers must produce the same bytes.
#include <bit>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/nrbf/DotNetTypes.h"
#include "campaign/GameSaveSystem.h"
#include "campaign/SaveFile.h"
#include "campaign/SaveFormat.h"

namespace {

using engine::nrbf::ObjectPtr;
using GS = GameSaveSystem;

// Sets a float by its IEEE 754 bit pattern, so the value does not hang on how a decimal literal is
// rounded. 0x00000001 is the smallest denormal, 0x7F7FFFFF the largest finite value and 0x80000000
// negative zero.
float Bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

GS::SaveList Names(int count) {
  GS::SaveList list;
  for (int i = 0; i < count; ++i) list.names.push_back("save " + std::to_string(i));
  return list;
}

GS::SaveData Scalars() {
  GS::SaveData d;
  d.Version = 1;
  d.Kill = 321;
  d.Energy = 2500;
  d.Metal = 10000;
  d.spawnTime = 0.5f;
  d.currSpawnTime = Bits(0x3EAAAAAB);
  d.stage = 7;
  d.currStage = 6;
  d.bossStage = 2;
  d.isBreakTime = true;
  d.timer = Bits(0x00000001);
  d.zombieCount = 10;
  d.breakCount = 3;
  d.totalBreakCount = 9;
  // The values derive from the index, so the ten records differ from one another and a mixed-up
  // order shows in the bytes: i = 6 gives {60, true, 6, true, false, 600}.
  for (int i = 0; i < 10; ++i)
    d.Upgrade(kResearchRecords[static_cast<size_t>(i)].type) = {i * 10, i % 2 == 0, i, i % 3 == 0, i % 4 == 0, 100 * i};
  return d;
}

// The graph of a sample, or null for an unknown kind.
ObjectPtr Sample(const std::string& kind, const SaveFormat& format) {
  // Names with multi-byte characters, and one of 200 bytes, whose length no longer fits the single
  // byte that the format's 7-bit length prefix uses up to 127.
  if (kind == "list")
    return format.Graph(GS::SaveList{{"Alpha", "Beta", "세이브 파일", "日本語のセーブ", "émoji 🎮",
                                      "quote \" backslash \\ tab \t end", std::string(200, 'n')}});
  // With an array that doubles from four slots, as .NET's List does, 257 names leave 255 null
  // slots out of 512 and 768 names leave 256 out of 1024. These lie on either side of the largest
  // null run that a one-byte count can hold.
  if (kind == "list-257") return format.Graph(Names(257));
  if (kind == "list-768") return format.Graph(Names(768));
  if (kind == "language") return format.LanguageGraph(10);
  if (kind == "save-empty") return format.Graph(GS::SaveData{});
  if (kind == "save-small") {
    GS::SaveData d = Scalars();
    d.zombieIndexs = {1, 2, 3, 4, 5};
    d.actorInfos = {{"Command Center", 2, 0, 3000, 0, 0},
                    {"Marine", 1, 40, 55, -1.5f, 2.25f},
                    {"S_Zombie_49", 3, 7, 1, Bits(0x7F7FFFFF), Bits(0x80000000)}};
    return format.Graph(d);
  }
  if (kind == "save-5000") {
    static const char* names[] = {"Marine", "Tank", "Wall", "Supply Depot", "TurretT1+", "Goliath", "Medic", "S_Zombie_7"};
    GS::SaveData d = Scalars();
    for (int i = 1; i <= 49; ++i) d.zombieIndexs.push_back(i);
    // For example, i = 150 gives {"Medic", 2, 50, 451, 0, -12}.
    for (int i = 0; i < 5000; ++i)
      d.actorInfos.push_back({names[i % 8], i % 4, (i * 7) % 1000, 1 + (i * 13) % 500, (i % 100 - 50) * 0.5f,
                              (i / 100 - 25) * 0.5f});
    return format.Graph(d);
  }
  if (kind == "save-strings") {
    GS::SaveData d = Scalars();
    // Names of 130 and 16384 bytes lie past the one-byte and two-byte limits of the length prefix,
    // 127 and 16383.
    d.actorInfos = {{"Shared Name", 0, 0, 1, 0, 0},       {"Shared Name", 1, 0, 1, 0, 0},
                    {"Shared Name", 2, 0, 1, 0, 0},       {"Shared Name", 3, 0, 1, 0, 0},
                    {std::string(130, 'x'), 0, 0, 1, 0, 0}, {std::string(16384, 'y'), 0, 0, 1, 0, 0},
                    {"", 0, 0, 1, 0, 0},                  {"Ünïcödé 유닛 ユニット", 0, 0, 1, 0, 0}};
    ObjectPtr graph = format.Graph(d);
    // Actors 1 and 3 carry the very string instance of actor 0; actor 2 an equal one.
    auto list = std::get<ObjectPtr>(graph->values.back());
    // Relies on the actor list being the last member of the save and the item array the first of
    // the list. Sharing one string object matters because the format stores a repeated instance as
    // a reference, whereas an equal string is a second object.
    auto& items = std::get<ObjectPtr>(list->values[0])->values;
    auto actor = [&](int i) { return std::get<ObjectPtr>(items[i]); };
    actor(1)->values[0] = actor(0)->values[0];
    actor(3)->values[0] = actor(0)->values[0];
    return graph;
  }
  return nullptr;
}

int Fail(const std::string& message) {
  std::cerr << "nrbf_tool: " << message << "\n";
  return 1;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path, std::string& error) {
  return SaveFile::Read(path, SaveFormat::kMaxFileBytes, error);
}

// The records of a file and the graph they write as.
ObjectPtr Reload(const std::vector<std::uint8_t>& bytes, const SaveFormat& format, std::string& summary,
                 std::string& error) {
  // Read once without regard to kind to learn the layout of the root, then again by the reader for
  // that kind. The returned graph is built from the game's records, so whatever the records do not
  // carry would be missing from a resave.
  ObjectPtr root = format.Read(bytes, error);
  if (!root) return nullptr;
  if (root->layout == format.Classes().saveData) {
    auto data = format.ReadSaveData(bytes, error);
    if (!data) return nullptr;
    summary = "saved game with " + std::to_string(data->actorInfos.size()) + " actors";
    return format.Graph(*data);
  }
  if (root->layout == format.Classes().saveList) {
    auto list = format.ReadSaveList(bytes, error);
    if (!list) return nullptr;
    summary = "save list with " + std::to_string(list->names.size()) + " names";
    return format.Graph(*list);
  }
  // Whatever is neither a game nor a list is tried as a language, and ReadLanguage supplies the
  // error if it is not one.
  auto language = format.ReadLanguage(bytes, error);
  if (!language) return nullptr;
  summary = "language " + std::to_string(*language);
  return format.LanguageGraph(*language);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string library = GameSaveSystem::kDefaultLibrary;
  // Recognised only as the last two arguments, and taken off before the commands count theirs.
  // SaveFormat is built afterwards because it needs the library name.
  if (args.size() >= 2 && args[args.size() - 2] == "--library") {
    library = args.back();
    args.resize(args.size() - 2);
  }
  const SaveFormat format(library);
  std::string error;

  if (args.size() == 2 && args[0] == "dump") {
    auto text = GameSaveSystem::DumpFile(args[1], error);
    if (!text) return Fail(args[1] + ": " + error);
    std::fwrite(text->data(), 1, text->size(), stdout);
    return 0;
  }
  if (args.size() == 3 && args[0] == "write-sample") {
    ObjectPtr graph = Sample(args[1], format);
    if (!graph) return Fail("unknown sample kind " + args[1]);
    auto bytes = format.Encode(graph, error);
    if (!bytes || !SaveFile::Replace(args[2], *bytes, error)) return Fail(error);
    return 0;
  }
  if ((args.size() == 2 && args[0] == "load") || (args.size() == 3 && args[0] == "resave")) {
    auto bytes = ReadFile(args[1], error);
    std::string summary;
    ObjectPtr graph = bytes ? Reload(*bytes, format, summary, error) : nullptr;
    if (!graph) return Fail(args[1] + ": " + error);
    if (args[0] == "load") {
      std::cout << summary << "\n";
      return 0;
    }
    auto out = format.Encode(graph, error);
    if (!out || !SaveFile::Replace(args[2], *out, error)) return Fail(error);
    return 0;
  }
  // Exit code 2 is for a call that was not understood, 1 for work that failed.
  std::cerr << "usage: nrbf_tool dump FILE | write-sample KIND FILE [--library L] | load FILE | resave FILE OUT\n";
  return 2;
}
