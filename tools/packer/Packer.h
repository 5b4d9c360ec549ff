#pragma once
// Builds every pack from the sources in packs/ into one folder of pack files.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/packer/PackContext.h"

namespace packer {

struct PackerOptions {
  std::filesystem::path source;  // packs/
  std::filesystem::path out;     // .../AssetBundles/Linux
  unsigned threads = 0;          // 0: one per core
  std::filesystem::path fonts;   // cut-down fonts for the browser build (empty: the system's)
};

class Packer {
 public:
  // Every pack name to build: packs.json's list plus every folder that holds assets.
  static std::vector<std::string> PackNames(const std::filesystem::path& source, std::vector<std::string>& errors);
  // One pack's assets; problems land in the context's errors, naming the file and field.
  static PackContext BuildPack(const std::filesystem::path& source, const std::string& pack,
                               const std::filesystem::path& fonts = {});
  // Builds and writes every pack. Returns false (after printing every problem) on errors.
  static bool Run(const PackerOptions& given);
};

}  // namespace packer
