#pragma once
// Draws the world as the main camera sees it: the tile ground, ground markers, shadows
// (by the "Shadow" quality: none, hard blobs, soft), then sprites as billboards, box models,
// lines, world texts and particles, sorted from the back to the front. Drawings that cannot
// overlap on the screen are then gathered by texture, so that a texture's sprites in a layer
// go out in one call, and sprites are cut to the part of their frame that shows anything.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/CameraMath.h"
#include "engine/ParticleSampler.h"
#include "engine/sdl/DrawOrder.h"
#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/GroundLayer.h"
#include "engine/sdl/SpriteTrim.h"
#include "engine/sdl/TextureCache.h"

namespace engine {

class Camera;
class SceneScan;

class WorldRenderer {
 public:
  // Turns a world text into a texture (white glyphs; the renderer tints them). The backend
  // hands in its font renderer; without one, world texts are not drawn.
  struct TextImage {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };
  using TextSource = std::function<TextImage(const std::string& text, int pixelSize, bool bold)>;
  void SetTextSource(TextSource source) { textSource = std::move(source); }

  struct Stats {
    int sprites = 0, meshes = 0, lines = 0, texts = 0, particles = 0, shadows = 0, drawCalls = 0;
    int groundRedraws = 0;  // times the ground picture was drawn afresh since the start
  };
  // A sprite as it was drawn last frame: its page, the part of the page and where it went.
  struct DrawnSprite {
    SDL_Texture* texture;
    SDL_FRect dst;
    float u0, v0, u1, v1;  // the frame on its page, flipped when u0 > u1
  };

  explicit WorldRenderer(SDL_Renderer* renderer);

  // Clears to the camera's background and draws the scene into the whole output.
  void Draw(const SceneScan& scene, const Camera& camera, int width, int height);
  const Stats& LastStats() const { return stats; }
  // The sprites of the last frame in the order they were drawn (their whole frames, as a
  // plain copy would draw them).
  const std::vector<DrawnSprite>& LastSprites() const { return drawnSprites; }
  TextureCache& Textures() { return textures; }

 private:
  enum class Kind : std::uint8_t { Sprite, Mesh, Line, Text, Particles };
  struct Item {
    float depth;
    std::uint32_t index;
    Kind kind;
  };
  // A billboard is an upright rectangle on the screen. Sprites go into the geometry batch, so
  // that a run of sprites from one sheet page, back to front, is one call to SDL.
  struct SpriteQuad {
    SDL_FRect dst;         // the part of the frame that shows anything
    float u0, v0, u1, v1;  // the same part on its page, flipped when u0 > u1
    SDL_FRect whole;       // the whole frame
    float wu0, wv0, wu1, wv1;
    SDL_Color color;
    SDL_Texture* texture;
    SDL_BlendMode blend;
  };
  // Cuts a sprite's quad to the part of its frame that holds visible pixels; false if none.
  bool Trim(SpriteQuad& q, int fx, int fy, int fw, int fh, bool flipped);
  void PlanOrder(const SceneScan& scene);
  void DrawItem(const SceneScan& scene, const Item& it);
  void DrawSprite(const SpriteQuad& q);

  void GatherSprites(const SceneScan& scene, const Camera& camera);
  void DrawShadows(const SceneScan& scene, int quality);
  void DrawLine(const class LineRenderer& line);
  bool LineOnScreen(const class LineRenderer& line) const;
  DrawOrder::Bounds LineBounds(const class LineRenderer& line) const;
  void DrawText(const class TextMesh& text);
  // The text's picture and its corners on the screen; false when nothing of it shows.
  bool TextQuad(const class TextMesh& text, TextImage& img, ScreenPoint p[4]);
  void DrawParticles(const class ParticleSystem& system);
  template <class Visit>
  void EachParticle(const class ParticleSystem& system, Visit&& visit);
  DrawOrder::Bounds ParticleBounds(const class ParticleSystem& system);
  bool OnScreen(float minX, float minY, float maxX, float maxY) const;
  ScreenPoint ToSdl(Vector3 world) const;

  TextSource textSource;
  TextureCache textures;
  GeometryBatch batch;
  GroundLayer ground;
  CameraView view;
  Stats stats;
  std::vector<Item> items;
  std::vector<SpriteQuad> spriteQuads;
  std::vector<std::uint32_t> spriteOf;  // scene sprite index of each quad
  std::vector<Particle> particleScratch;
  SpriteTrim trim;
  DrawOrder order;
  std::vector<Item> ordered;
  std::vector<DrawnSprite> drawnSprites;
  const Texture* lastPage = nullptr;
  SDL_Texture* lastPageTexture = nullptr;
};

}  // namespace engine
