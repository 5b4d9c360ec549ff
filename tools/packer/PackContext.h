#pragma once
// What a generator sees while one pack is being built: its parameters, the source folder
// and the place to add assets.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/pack/PackFile.h"

namespace packer {

struct PackContext {
  std::string packName;
  std::filesystem::path sourceRoot;  // packs/
  std::filesystem::path fontFolder;  // fonts of the same file name here replace the system's (--fonts)
  std::vector<engine::pack::Entry> entries;
  std::vector<std::string> errors;

  void Add(std::string name, engine::pack::EntryKind kind, std::vector<std::uint8_t> data) {
    entries.push_back({std::move(name), kind, std::move(data)});
  }
};

}  // namespace packer
