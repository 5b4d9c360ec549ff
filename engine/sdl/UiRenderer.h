#pragma once
// Draws the interface with SDL after the world: lays every canvas out (the layout pass),
// then draws its blocks, pictures and lines of text, clipped where a mask says so. While it
// lives, texts are measured with the real fonts. It also turns the platform's text input on
// while a text field has the keyboard (the on-screen keyboard on phones).
#include <memory>

#include "engine/ui/UiDrawList.h"

struct SDL_Renderer;

namespace engine {

class TextRenderer;
class TextureCache;

class UiRenderer {
 public:
  explicit UiRenderer(SDL_Renderer* renderer);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Lays out and draws every canvas onto an output of this size (pixels).
  void Draw(int width, int height);
  // Draws a prepared list (tests, tools).
  void Draw(const UiDrawList& list, int width, int height);

  TextRenderer& Texts() { return *texts; }

  // Adds the interface to the SDL backend's overlays (once); it draws from the next frame.
  static void InstallOverlay();
  // Frees the interface's textures and fonts; call before the window and renderer close.
  static void Shutdown();

 private:
  void DrawCommand(const UiDrawCommand& c, int height);
  void SyncTextInput();
  SDL_Renderer* renderer;
  std::unique_ptr<TextRenderer> texts;
  std::unique_ptr<TextureCache> pictures;
  UiDrawList list;
  bool textInputOn = true;  // the backend starts with text input on
};

}  // namespace engine
