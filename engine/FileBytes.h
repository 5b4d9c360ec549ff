#pragma once
// Whole files as bytes. Every file the game reads from outside (packs, saves, settings,
// scenarios, input scripts) comes through here, so that a directory, a FIFO or a device in
// its place is refused with a reason instead of blocking, throwing or asking for 2^63 bytes.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The largest file ReadFileBytes takes.
inline constexpr std::size_t kMaxReadBytes = std::size_t{1} << 30;

// The whole regular file, at most maxBytes of it; nothing, with the reason ("cannot be
// opened: No such file or directory", "is a directory, not a file", "is larger than N bytes";
// the caller names the file), when it is missing, not a regular file, or larger. It is opened
// without blocking, so a FIFO without a writer is refused at once.
std::optional<std::vector<std::uint8_t>> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                                         std::string& error);

// The same with the bound of kMaxReadBytes and no reason.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace engine
