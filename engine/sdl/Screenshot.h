#pragma once
// Writes what the renderer has drawn (before it is presented) as a PNG file.
#include <string>

struct SDL_Renderer;

namespace engine {

class Screenshot {
 public:
  // False, with the reason logged, when the pixels cannot be read or the file written.
  static bool Save(SDL_Renderer* renderer, const std::string& path);
};

}  // namespace engine
