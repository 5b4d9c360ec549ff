/*
 * Paints a square icon from shapes scaled to the requested size, and saves one PNG per listed size
 * in a hicolor folder tree, painting each size afresh with no state shared between them.
 */
#include "tools/packer/AppIcon.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "tools/packer/BuildingIconArt.h"
#include "tools/packer/Canvas.h"
#include "tools/packer/GuiPalette.h"
#include "tools/packer/Painter.h"

namespace packer {

std::vector<std::uint8_t> AppIcon::Draw(int size) {
  Canvas canvas(size, size);
  // The cell spans the whole canvas, so cell-local coordinates equal canvas pixels.
  AtlasCell cell{"ringhold", 0, 0, size, size};
  Painter p(canvas, cell);
  const float s = static_cast<float>(size);
  // At size 64 this is 2/3, so the 12-unit corner radius becomes 8 pixels; at 512 it becomes 64.
  const float k = s / 96;  // the window icons' proportions
  constexpr Rgba kTile{0.22f, 0.32f, 0.44f, 1};
  p.RoundBox(0, 0, s, s, 12 * k, GuiPalette::kShadow);
  p.RoundBox(2 * k, 2 * k, s - 4 * k, s - 4 * k, 11 * k, Rgba::Mix(kTile, {1, 1, 1, 1}, 0.18f), kTile.Scaled(0.45f));
  p.Glow({s / 2, s * 0.45f}, s * 0.45f, Rgba{1, 1, 1, 0.16f}, 1.2f);
  p.Ring({s / 2, s * 0.56f}, s * 0.4f, 2.2f * k, Rgba{0.95f, 0.72f, 0.22f, 0.8f});
  p.RoundFrame(2 * k, 2 * k, s - 4 * k, s - 4 * k, 11 * k, 2.5f * k, Rgba::Mix(kTile, {1, 1, 1, 1}, 0.5f));
  BuildingIconArt art(p, {s / 2, s * 0.74f}, s);
  art.CommandCenter();
  return canvas.Pixels();
}

// Stops at the first failure, leaving PNGs already written for earlier sizes; error is assigned
// only on failure.
bool AppIcon::WriteAll(const std::filesystem::path& dir, std::string& error) {
  for (int size : kSizes) {
    std::string n = std::to_string(size);
    std::filesystem::path folder = dir / "hicolor" / (n + "x" + n) / "apps";
    std::error_code ec;
    // A folder that already exists is no error, so repeated runs work.
    std::filesystem::create_directories(folder, ec);
    if (ec) return error = "cannot make " + folder.string() + ": " + ec.message(), false;
    std::vector<std::uint8_t> pixels = Draw(size);
    std::filesystem::path file = folder / "ringhold.png";
    // Rows are packed without padding: 256 bytes each at size 64.
    if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4))
      return error = "cannot write " + file.string(), false;
  }
  return true;
}

}  // namespace packer
