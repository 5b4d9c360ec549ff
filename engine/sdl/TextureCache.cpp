/*
 * Uploads pixel data as SDL textures and hands out the same texture on later requests. Sprite
 * pages are found by id, patterns by their number and material pictures by name; the name lookup
 * goes through the other two. Each new texture passes through Track, which makes the cache its
 * owner, counts its memory and gives it the current filtering. The pointers handed out are
 * borrowed and end with the cache.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL.h>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/QualitySettings.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer(renderer), appliedMode(CurrentScaleMode()) {}

TextureCache::~TextureCache() {
  // This list is the owner; pages, patterns and pictures only repeat its pointers, so freeing
  // through them as well would free twice.
  for (SDL_Texture* t : all) SDL_DestroyTexture(t);
}

SDL_ScaleMode TextureCache::CurrentScaleMode() {
  return QualitySettings::anisotropicFiltering() ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

void TextureCache::Track(SDL_Texture* t) {
  int w = 0, h = 0;
  // Widened before multiplying so a large page cannot overflow int. A 256x128 texture adds 131072
  // bytes.
  if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0) bytes += static_cast<long long>(w) * h * 4;
  SDL_SetTextureScaleMode(t, appliedMode);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  all.push_back(t);
}

void TextureCache::SyncFiltering() {
  SDL_ScaleMode mode = CurrentScaleMode();
  if (mode == appliedMode) return;
  appliedMode = mode;
  for (SDL_Texture* t : all) SDL_SetTextureScaleMode(t, mode);
}

// Makes a new texture on each call, so callers keep the result. The image must hold width * height
// * 4 bytes, because the update below reads that many.
SDL_Texture* TextureCache::Upload(const PixelImage& image) {
  if (image.width <= 0 || image.height <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) {
    Debug::LogError("TextureCache: cannot make a " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                    " texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
  Track(t);
  return t;
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  if (auto it = pages.find(texture.id()); it != pages.end()) return it->second;
  // A page that failed once is not tried again, which also keeps the error to one line in the log.
  if (failed.count(texture.id())) return nullptr;
  const auto& pixels = texture.Pixels();
  SDL_Texture* t = nullptr;
  // SDL reads width * height * 4 bytes from the buffer, so any other size is refused before the
  // upload.
  if (pixels.size() == static_cast<size_t>(texture.width()) * static_cast<size_t>(texture.height()) * 4 && !pixels.empty()) {
    t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
    if (t) {
      SDL_UpdateTexture(t, nullptr, pixels.data(), texture.width() * 4);
      Track(t);
      bool solid = true;
      // Looks at every fourth byte, the alpha, and stops at the first one below 255.
      for (size_t i = 3; i < pixels.size() && solid; i += 4) solid = pixels[i] == 255;
      if (solid) opaque.insert(t);
    }
  }
  if (!t) {
    Debug::LogError("TextureCache: cannot upload a sprite page of " + std::to_string(texture.width()) + "x" +
                    std::to_string(texture.height()) + ": " + (pixels.empty() ? "damaged data" : SDL_GetError()));
    failed.insert(texture.id());
    return nullptr;
  }
  pages[texture.id()] = t;
  return t;
}

SDL_Texture* TextureCache::Get(Pattern pattern) {
  int i = static_cast<int>(pattern);
  if (i < 0 || i >= static_cast<int>(Pattern::Count)) return nullptr;
  if (!patterns[i]) patterns[i] = Upload(Patterns::Make(pattern));
  return patterns[i];
}

TextureCache::Picture TextureCache::Find(const std::string& name) {
  if (name.empty()) return {};
  if (auto it = pictures.find(name); it != pictures.end()) return it->second;
  Picture pic;
  if (Pattern p = Patterns::FromName(name); p != Pattern::Count) {
    pic.texture = Get(p);
  } else {
    // "ui:icons:coin" has its colons at 2 and 8, giving "ui", "icons" and "coin". With fewer than
    // two colons b is npos and nothing is loaded.
    size_t a = name.find(':'), b = a == std::string::npos ? a : name.find(':', a + 1);
    const Sprite* s = b == std::string::npos
                          ? nullptr
                          : AssetPacks::LoadSprite(name.substr(0, a), name.substr(a + 1, b - a - 1), name.substr(b + 1));
    if (s && s->texture && s->texture->width() > 0 && s->texture->height() > 0) {
      pic.texture = Get(*s->texture);
      float tw = static_cast<float>(s->texture->width()), th = static_cast<float>(s->texture->height());
      // Pixels become fractions of the page: a 64x32 sprite at (64, 32) on a 256x128 page runs
      // from (0.25, 0.25) to (0.5, 0.5).
      pic.uv0 = {s->rect.x / tw, s->rect.y / th};
      pic.uv1 = {(s->rect.x + s->rect.width) / tw, (s->rect.y + s->rect.height) / th};
    } else {
      Debug::LogWarning("TextureCache: no picture \"" + name + "\" (expected a pattern or pack:sheet:sprite)");
    }
  }
  // Empty results are kept too, so an unknown name warns once and not at every lookup.
  pictures[name] = pic;
  return pic;
}

}  // namespace engine
