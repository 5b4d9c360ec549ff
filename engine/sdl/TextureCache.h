#pragma once
// SDL copies of the pictures the world uses: sprite sheet pages (uploaded on first use, by
// the page's id), the renderer's own patterns and the ground. Filtering follows the quality
// setting: smooth when anisotropic filtering is on, nearest pixels when it is off.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <SDL2/SDL_render.h>

#include "engine/Sprite.h"
#include "engine/sdl/Patterns.h"

namespace engine {

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null (logged once) when the page cannot be uploaded.
  SDL_Texture* Get(const Texture& texture);
  SDL_Texture* Get(Pattern pattern);
  SDL_Texture* Upload(const PixelImage& image);
  // A material's picture: "pack:sheet:sprite" or a pattern name; null for none.
  struct Picture {
    SDL_Texture* texture = nullptr;
    SDL_FPoint uv0{0, 0}, uv1{1, 1};
  };
  Picture Find(const std::string& name);

  // True for a sprite page every pixel of which is fully opaque (it needs no blending).
  bool IsOpaque(SDL_Texture* texture) const { return opaque.count(texture) != 0; }

  // What the uploaded pictures take in video memory (4 bytes a pixel), and how many there are.
  long long BytesInUse() const { return bytes; }
  size_t TextureCount() const { return all.size(); }

  // Applies the current filtering to every texture when it changed.
  void SyncFiltering();
  static SDL_ScaleMode CurrentScaleMode();

 private:
  void Track(SDL_Texture* t);
  SDL_Renderer* renderer;
  std::unordered_map<std::uint64_t, SDL_Texture*> pages;
  std::unordered_set<std::uint64_t> failed;
  std::unordered_set<SDL_Texture*> opaque;
  SDL_Texture* patterns[static_cast<int>(Pattern::Count)] = {};
  std::unordered_map<std::string, Picture> pictures;
  std::vector<SDL_Texture*> all;
  long long bytes = 0;
  SDL_ScaleMode appliedMode;
};

}  // namespace engine
