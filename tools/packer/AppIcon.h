#pragma once
// The program's icon for the desktop and the browser: the Command Center on the game's blue
// tile, drawn at the size asked for (not scaled from a smaller picture).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace packer {

class AppIcon {
 public:
  static constexpr int kSizes[] = {64, 128, 256, 512};
  // RGBA pixels, size x size.
  static std::vector<std::uint8_t> Draw(int size);
  // DIR/hicolor/NxN/apps/ringhold.png for every size; false with the reason when one fails.
  static bool WriteAll(const std::filesystem::path& dir, std::string& error);
};

}  // namespace packer
