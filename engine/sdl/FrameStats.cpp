/*
 * Averages frame and phase times over windows of at least a second and, separately, over a longer
 * run. Phase seconds pile up in shared sums until EndFrame closes the frame, adds its share to the
 * run totals and, when the window is full, publishes and clears it. Format turns either set of
 * figures into the text Draw shows.
 */
#include "engine/sdl/FrameStats.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/ui/FontLibrary.h"
#include "engine/sdl/TextRenderer.h"

namespace engine {

bool FrameStats::EndFrame(double frameSeconds) {
  elapsed += frameSeconds;
  ++frames;
  totalElapsed += frameSeconds;
  ++totalFrames;
  // The sums span the whole window, so this frame's share is their gain since the last snapshot:
  // 0.030 s against 0.028 s adds 0.002 s.
  for (int i = 0; i < kPhases; ++i) totalPhases[static_cast<size_t>(i)] += phases[static_cast<size_t>(i)] - phasesAtReset[static_cast<size_t>(i)];
  phasesAtReset = phases;
  if (elapsed < 1.0) return false;
  last.fps = frames / elapsed;
  last.frameMs = elapsed * 1000 / frames;
  for (int i = 0; i < kPhases; ++i) last.phaseMs[static_cast<size_t>(i)] = phases[static_cast<size_t>(i)] * 1000 / frames;
  last.actors = actorCounter ? actorCounter() : -1;
  // Sums and snapshot are cleared together, or the next frame's share could come out negative.
  phases = {};
  phasesAtReset = {};
  elapsed = 0;
  frames = 0;
  return true;
}

FrameStats::Figures FrameStats::Totals() const {
  Figures f;
  if (totalFrames == 0 || totalElapsed <= 0) return f;
  const double n = static_cast<double>(totalFrames);
  f.fps = n / totalElapsed;
  f.frameMs = totalElapsed * 1000 / n;
  for (int i = 0; i < kPhases; ++i) f.phaseMs[static_cast<size_t>(i)] = totalPhases[static_cast<size_t>(i)] * 1000 / n;
  f.actors = actorCounter ? actorCounter() : -1;
  return f;
}

void FrameStats::ResetTotals() {
  totalPhases = {};
  totalElapsed = 0;
  totalFrames = 0;
}

std::string FrameStats::Format(const Figures& f) {
  char text[160];
  int n = std::snprintf(text, sizeof text, "%.1f fps  %.1f ms  simulation %.1f ms  interface %.1f ms  drawing %.1f ms",
                        f.fps, f.frameMs, f.phaseMs[0], f.phaseMs[1], f.phaseMs[2]);
  // snprintf returns the length it wanted, so a result of 160 or more means cut text with no room
  // to append.
  if (f.actors >= 0 && n > 0 && static_cast<size_t>(n) < sizeof text)
    std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "  actors %d", f.actors);
  return text;
}

void FrameStats::Draw(SDL_Renderer* renderer, TextRenderer& texts, const Figures& f, int top) {
  const TextRenderer::Line* line = texts.Render(FontLibrary::DefaultFont(), 16, FontStyle::Normal, 0, Format(f));
  if (!line || !line->fill) return;
  const int pad = 6;
  SDL_Rect panel{4, top, line->width + 2 * pad, line->height + 2 * pad};
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 170);
  SDL_RenderFillRect(renderer, &panel);
  SDL_Rect at{panel.x + pad, panel.y + pad, line->width, line->height};
  // The tint stays on the texture, so white is restored after the copy.
  SDL_SetTextureColorMod(line->fill, 255, 255, 160);
  SDL_RenderCopy(renderer, line->fill, nullptr, &at);
  SDL_SetTextureColorMod(line->fill, 255, 255, 255);
}

}  // namespace engine
