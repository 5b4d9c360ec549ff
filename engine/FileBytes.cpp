/*
 * Opens the file at its end so that the position gives the size, then rewinds and reads it in one
 * go.
 */
#include "engine/FileBytes.h"

#include <fstream>

namespace engine {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  in.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<size_t>(size));
  // A short read counts as failure, so callers never get a partly filled buffer.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace engine
