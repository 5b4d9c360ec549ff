#pragma once
// Whole files as bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace engine
