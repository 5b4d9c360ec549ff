#pragma once
// Text through SDL_ttf: opens the fonts of the font library from the "gui" pack, measures
// strings for the layout (it is the FontMetrics the interface uses while a window is open)
// and renders lines into textures that are kept and reused while they are drawn. A
// character the chosen font lacks is taken from the first stand-in font that has it, so a
// Korean save name in an English window still shows as Korean.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontMetrics.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextRenderer : public FontMetrics {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer() override;
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Whether SDL_ttf started; without it nothing is drawn and widths fall back to guesses.
  bool Ready() const { return ready; }

  float TextWidth(const std::string& font, int px, FontStyle style, std::string_view utf8) override;
  float LineHeight(const std::string& font, int px) override;
  float Ascent(const std::string& font, int px) override;

  // One line drawn in white (tinted when copied), and its rim when an outline is asked for.
  struct Line {
    SDL_Texture* fill = nullptr;
    SDL_Texture* rim = nullptr;  // outline, `outline` pixels larger on every side
    int width = 0, height = 0;
    int outline = 0;
    std::uint64_t lastUsed = 0;
  };
  // The cached line, rendered on first use; null when the text cannot be drawn.
  const Line* Render(const std::string& font, int px, FontStyle style, int outline, const std::string& text);

  // The opened font for a name at a size (null when the font is unknown or unreadable).
  TTF_Font* Font(const std::string& font, int px, FontStyle style = FontStyle::Normal, int outline = 0);
  // Whether the named font itself has a glyph for the code point.
  bool Provides(const std::string& font, char32_t cp);
  // The font that draws cp: the named one when it has the glyph, else the first stand-in.
  std::string FontFor(const std::string& font, char32_t cp);

  // Called once per frame: forgets lines not drawn for a while.
  void EndFrame();
  size_t CachedLines() const { return lines.size(); }

 private:
  struct Run {
    std::string font;
    std::string text;
  };
  void SplitRuns(const std::string& font, std::string_view text, std::vector<Run>& out);
  SDL_Texture* RenderRuns(const std::vector<Run>& runs, int px, FontStyle style, int outline, int& w, int& h);

  SDL_Renderer* renderer;
  bool ready = false;
  std::unordered_map<std::string, TTF_Font*> fonts;  // by face, size, style and outline
  std::unordered_map<std::string, bool> missingFonts;
  std::unordered_map<std::string, Line> lines;
  std::uint64_t frame = 0;
  std::string fontKey, lineKey;  // lookup buffers
};

}  // namespace engine
