#pragma once
// Writing and reading pack files. Reading checks every length and checksum before use: a
// missing, truncated or damaged file is refused with a reason, never trusted.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/pack/PackFormat.h"

namespace engine::pack {

struct Entry {
  std::string name;
  EntryKind kind;
  std::vector<std::uint8_t> data;
};

class PackFile {
 public:
  // Lays the entries out in name order; the same entries give the same bytes.
  static std::vector<std::uint8_t> Encode(std::vector<Entry> entries);
  static bool Write(const std::filesystem::path& path, std::vector<Entry> entries, std::string& error);

  // The entries of a pack file, or nothing with the reason in error.
  static std::optional<std::vector<Entry>> Decode(const std::vector<std::uint8_t>& bytes, std::string& error);
  static std::optional<std::vector<Entry>> Read(const std::filesystem::path& path, std::string& error);
};

}  // namespace engine::pack
