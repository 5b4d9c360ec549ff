/*
 * Draws the interface on top of the finished picture. Each frame UiPass fills a list of draw
 * commands, which are then replayed in order through SDL, with text lines from a TextRenderer and
 * sprites from a TextureCache. Commands use bottom-up coordinates and are flipped with the output
 * height just before drawing. InstallOverlay hooks this into the backend, and one shared instance
 * is kept and rebuilt whenever the SDL renderer changes.
 */
#include "engine/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/sdl/TextureCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPass.h"

namespace engine {

namespace {

// Clamped first, since a value outside 0 to 1 would wrap around in eight bits; 0.5 becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Screen rectangles are bottom-up; SDL's are top-down.
SDL_FRect ToSdl(const Rect& r, int height) {
  // The top edge, y + height, becomes SDL's y: on a 720 pixel high screen a rectangle at y 100 and
  // 50 high starts at 570.
  return {r.x, static_cast<float>(height) - (r.y + r.height), r.width, r.height};
}

// Rounds outward so that partly covered pixels stay visible: x 10.4 with width 20.2 spans 10 to
// 31, a width of 21. Sizes never go below zero.
SDL_Rect ToSdlClip(const Rect& r, int height) {
  int x0 = static_cast<int>(std::floor(r.x));
  int y0 = static_cast<int>(std::floor(static_cast<float>(height) - (r.y + r.height)));
  int x1 = static_cast<int>(std::ceil(r.x + r.width));
  int y1 = static_cast<int>(std::ceil(static_cast<float>(height) - r.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The tint stays on the texture, and sprites of one page share a texture, so it has to be set
// before every copy.
void Tint(SDL_Texture* t, const Color& c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

// The one interface renderer of the process and the SDL renderer it was built for; comparing owner
// with the current renderer shows when it is out of date.
struct Installed {
  std::unique_ptr<UiRenderer> ui;
  SDL_Renderer* owner = nullptr;
  bool overlayAdded = false;
};

Installed& Current() {
  static Installed i;
  return i;
}

}  // namespace

UiRenderer::UiRenderer(SDL_Renderer* renderer)
    : renderer(renderer), texts(std::make_unique<TextRenderer>(renderer)), pictures(std::make_unique<TextureCache>(renderer)) {
  // From here on layout measures with the same fonts that draw the text. If SDL_ttf did not start,
  // the metrics already in place stay.
  if (texts->Ready()) FontMetrics::Install(texts.get());
}

UiRenderer::~UiRenderer() {
  // Done before the members are destroyed, or the layout would keep a pointer to a dead
  // TextRenderer. The check leaves metrics installed by someone else alone.
  if (&FontMetrics::Current() == texts.get()) FontMetrics::Install(nullptr);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) (void)pictures.release();  // the renderer already took its textures
}

void UiRenderer::Draw(int width, int height) {
  // The pass has to run first: it fills the list that is drawn next.
  UiPass::Run(&list, nullptr);
  Draw(list, width, height);
  SyncTextInput();
}

void UiRenderer::Draw(const UiDrawList& commands, int width, int height) {
  (void)width;
  pictures->SyncFiltering();
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  bool clipping = false;
  Rect currentClip;
  for (const UiDrawCommand& c : commands.commands) {
    // The clip is sent to SDL only when it differs from the one in force, so neighbouring commands
    // with the same clip cost nothing extra.
    if (c.clipped != clipping || (c.clipped && !(c.clip == currentClip))) {
      if (c.clipped) {
        SDL_Rect r = ToSdlClip(c.clip, height);
        // Leaves before clipping and currentClip are updated, so they still describe the clip SDL
        // really has and the next command compares correctly.
        if (r.w <= 0 || r.h <= 0) continue;  // clipped away entirely
        SDL_RenderSetClipRect(renderer, &r);
      } else {
        SDL_RenderSetClipRect(renderer, nullptr);
      }
      clipping = c.clipped;
      currentClip = c.clip;
    }
    DrawCommand(c, height);
  }
  // The clip belongs to the SDL renderer and would otherwise cut off whatever is drawn after the
  // interface.
  if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
  // Comes after the last command because it may free line textures.
  texts->EndFrame();
}

void UiRenderer::DrawCommand(const UiDrawCommand& c, int height) {
  switch (c.kind) {
    case UiDrawKind::Block: {
      SDL_SetRenderDrawColor(renderer, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
      SDL_FRect r = ToSdl(c.rect, height);
      SDL_RenderFillRectF(renderer, &r);
      break;
    }
    case UiDrawKind::Picture:
    case UiDrawKind::SlicedPicture: {
      if (!c.sprite || !c.sprite->texture) break;
      // The cache keeps this texture, so it is not freed here; null means the page could not be
      // uploaded and the command is skipped.
      SDL_Texture* t = pictures->Get(*c.sprite->texture);
      if (!t) break;
      Tint(t, c.color);
      SDL_FRect dst = ToSdl(c.rect, height);
      if (c.kind == UiDrawKind::Picture) {
        SDL_Rect src{static_cast<int>(c.source.x), static_cast<int>(c.source.y), static_cast<int>(std::lround(c.source.width)),
                     static_cast<int>(std::lround(c.source.height))};
        if (src.w > 0 && src.h > 0) SDL_RenderCopyF(renderer, t, &src, &dst);
        break;
      }
      // Nine pieces: corners keep their size, edges stretch one way, the middle both ways.
      float sx[4] = {c.source.x, c.source.x + c.sourceBorder, c.source.x + c.source.width - c.sourceBorder,
                     c.source.x + c.source.width};
      float sy[4] = {c.source.y, c.source.y + c.sourceBorder, c.source.y + c.source.height - c.sourceBorder,
                     c.source.y + c.source.height};
      float dx[4] = {dst.x, dst.x + c.border, dst.x + dst.w - c.border, dst.x + dst.w};
      float dy[4] = {dst.y, dst.y + c.border, dst.y + dst.h - c.border, dst.y + dst.h};
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
          SDL_Rect src{static_cast<int>(sx[col]), static_cast<int>(sy[row]), static_cast<int>(sx[col + 1] - sx[col]),
                       static_cast<int>(sy[row + 1] - sy[row])};
          SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
          // Without a border only the middle piece has a size. A target narrower than two borders
          // gives the middle a negative width, so it is left out.
          if (src.w > 0 && src.h > 0 && d.w > 0 && d.h > 0) SDL_RenderCopyF(renderer, t, &src, &d);
        }
      }
      break;
    }
    case UiDrawKind::TextLine: {
      if (!c.line || !c.font) break;
      const TextRenderer::Line* line = texts->Render(*c.font, c.px, c.style, c.outline, *c.line);
      if (!line) break;
      // Whole pixels keep the letters sharp.
      float x = std::round(c.rect.x);
      float y = std::round(static_cast<float>(height) - (c.rect.y + c.rect.height));
      if (line->rim) {
        int rw = 0, rh = 0;
        // The line records only the size of its fill, so the rim's larger size is asked from the
        // texture.
        SDL_QueryTexture(line->rim, nullptr, nullptr, &rw, &rh);
        Tint(line->rim, c.outlineColor);
        // With an outline of 2 and text at x 100 the rim starts at 98. It is drawn before the
        // fill, which then covers its inside.
        SDL_FRect d{x - static_cast<float>(line->outline), y - static_cast<float>(line->outline), static_cast<float>(rw),
                    static_cast<float>(rh)};
        SDL_RenderCopyF(renderer, line->rim, nullptr, &d);
      }
      Tint(line->fill, c.color);
      SDL_FRect d{x, y, static_cast<float>(line->width), static_cast<float>(line->height)};
      SDL_RenderCopyF(renderer, line->fill, nullptr, &d);
      break;
    }
  }
}

void UiRenderer::SyncTextInput() {
  bool want = EventSystem::WantsTextInput();
  if (want) {
    // Passed on in each frame while text is wanted, because the field may move while it is being
    // edited.
    Rect r = EventSystem::TextInputRect();
    int h = 0;
    SDL_GetRendererOutputSize(renderer, nullptr, &h);
    SDL_Rect at = ToSdlClip(r, h);
    SDL_SetTextInputRect(&at);
  }
  // SDL's text input is started or stopped only when the wish changes, not in every frame.
  if (want == textInputOn) return;
  textInputOn = want;
  if (want) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void UiRenderer::InstallOverlay() {
  Installed& in = Current();
  // Overlays are added once per process; the callback finds its state through Current() and so
  // captures nothing.
  if (in.overlayAdded) return;
  in.overlayAdded = true;
  SdlBackend::AddOverlay([](SDL_Renderer* renderer, int w, int h) {
    Installed& cur = Current();
    if (cur.owner != renderer) {
      // A new renderer (the window was reopened): the old one's textures went with it, so
      // the old interface renderer is let go without freeing them.
      (void)cur.ui.release();
      cur.ui = std::make_unique<UiRenderer>(renderer);
      cur.owner = renderer;
    }
    cur.ui->Draw(w, h);
  });
}

void UiRenderer::Shutdown() {
  Installed& in = Current();
  // Frees the interface but leaves the overlay registered. With owner cleared, a later overlay
  // call builds a new one.
  in.ui.reset();
  in.owner = nullptr;
}

}  // namespace engine
