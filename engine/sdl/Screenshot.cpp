/*
 * Reads back the pixels the renderer has drawn and encodes them as a PNG. The failures it checks
 * for are logged and turned into a false result. The read has to come before SDL_RenderPresent,
 * after which SDL no longer defines what the back buffer holds.
 */
#include "engine/sdl/Screenshot.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Debug.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

bool Screenshot::Save(SDL_Renderer* renderer, const std::string& path) {
  int w = 0, h = 0;
  if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    Debug::LogError("Screenshot: no frame to save to " + path);
    return false;
  }
  // Four bytes a pixel with no padding between rows, so both the read and the PNG writer take w *
  // 4 as the row length: 1280 wide gives 5120.
  std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // ABGR8888 is R, G, B, A in memory on little-endian machines; RGBA32 names that order anywhere.
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0) {
    Debug::LogError("Screenshot: cannot read the frame: " + std::string(SDL_GetError()));
    return false;
  }
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;  // the window has no see-through parts
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!stbi_write_png(path.c_str(), w, h, 4, pixels.data(), w * 4)) {
    Debug::LogError("Screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
