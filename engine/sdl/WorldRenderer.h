#pragma once
// Draws the world as the main camera sees it: the tile ground, ground markers, shadows
// (by the "Shadow" quality: none, hard blobs, soft), then sprites as billboards, box models,
// lines, world texts and particles, sorted from the back to the front.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL_render.h>

#include "engine/CameraMath.h"
#include "engine/ParticleSampler.h"
#include "engine/sdl/GeometryBatch.h"
#include "engine/sdl/GroundLayer.h"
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
  };

  explicit WorldRenderer(SDL_Renderer* renderer);

  // Clears to the camera's background and draws the scene into the whole output.
  void Draw(const SceneScan& scene, const Camera& camera, int width, int height);
  const Stats& LastStats() const { return stats; }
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
    SDL_FRect dst;
    float u0, v0, u1, v1;  // the frame on its page, flipped when u0 > u1
    SDL_Color color;
    SDL_Texture* texture;
  };
  void DrawSprite(const SpriteQuad& q);

  void GatherSprites(const SceneScan& scene, const Camera& camera);
  void DrawShadows(const SceneScan& scene, int quality);
  void DrawLine(const class LineRenderer& line);
  bool LineOnScreen(const class LineRenderer& line) const;
  void DrawText(const class TextMesh& text);
  void DrawParticles(const class ParticleSystem& system);
  bool OnScreen(float minX, float minY, float maxX, float maxY) const;
  ScreenPoint ToSdl(Vector3 world) const;

  SDL_Renderer* renderer;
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
  const Texture* lastPage = nullptr;
  SDL_Texture* lastPageTexture = nullptr;
};

}  // namespace engine
