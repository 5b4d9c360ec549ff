#pragma once
// Whole-file reads and crash-safe whole-file replacement for the save folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

class SaveFile {
 public:
  // Replaces the file with the bytes so that a crash, a kill or a full disk at any moment
  // leaves either the old file or the new one, complete: the bytes go to a temporary file in
  // the same folder, which is flushed to disk, renamed over the old file, and the folder is
  // flushed too. Makes the folder when it is missing.
  static bool Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

  // The whole file; nothing when it is missing, not a regular file or larger than maxBytes.
  static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::size_t maxBytes,
                                                       std::string& error);

  // Removes the file (a missing file is not an error) and flushes the folder.
  static bool Remove(const std::filesystem::path& path, std::string& error);

  // The temporary file Replace writes before renaming it over path.
  static std::filesystem::path TempPath(const std::filesystem::path& path);
};
