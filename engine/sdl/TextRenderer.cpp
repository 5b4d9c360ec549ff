/*
 * Turns strings into white SDL textures and measures them, both through SDL_ttf. A string is first
 * cut into runs that one font can draw, and measuring and rendering use the same cutting, so both
 * pick the same fonts. Opened fonts and finished lines are cached under text keys, failures
 * included, so a repeated request ends at a lookup. EndFrame moves the frame counter on and uses
 * it to age the lines, so a Line from Render may be gone after the next EndFrame.
 */
#include "engine/sdl/TextRenderer.h"

#include <algorithm>
#include <charconv>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/Names.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {

constexpr int kProbeSize = 16;             // the size used to ask which glyphs a font has
constexpr std::uint64_t kKeepFrames = 300;  // lines not drawn for this long are dropped
constexpr size_t kMaxLines = 3000;

int TtfStyle(FontStyle s) {
  switch (s) {
    case FontStyle::Bold: return TTF_STYLE_BOLD;
    case FontStyle::Italic: return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    default: return TTF_STYLE_NORMAL;
  }
}

void AppendNumber(std::string& out, int n) {
  // Sixteen characters hold every 32-bit int: the longest, -2147483648, takes eleven.
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

// Built into a reused buffer: looking a line up every frame allocates nothing.
void FontKey(std::string& out, const std::string& font, int px, FontStyle style, int outline) {
  out.clear();
  // ASCII capitals are folded so that names differing only in case share one entry: "Title" at 24
  // px with style value 1 and outline 2 becomes "title|24|1|2".
  for (char c : font) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  out += '|';
  AppendNumber(out, px);
  out += '|';
  AppendNumber(out, static_cast<int>(style));
  out += '|';
  AppendNumber(out, outline);
}

bool IsBlank(char32_t cp) { return cp == ' ' || cp == '\t' || cp < 0x20; }

ApproxFontMetrics& Approx() {
  static ApproxFontMetrics a;
  return a;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer(renderer) {
  if (TTF_Init() != 0) {
    Debug::LogError(std::string("TextRenderer: cannot start SDL_ttf: ") + TTF_GetError());
    return;
  }
  ready = true;
}

TextRenderer::~TextRenderer() {
  // Without a started SDL_ttf there is nothing to free: Font and Render return null before they
  // store anything.
  if (!ready) return;
  // After SDL has shut down its renderer took the textures with it; only fonts remain ours.
  bool video = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  for (auto& [key, line] : lines) {
    if (!video) break;
    if (line.fill) SDL_DestroyTexture(line.fill);
    if (line.rim) SDL_DestroyTexture(line.rim);
  }
  // Fonts have to be closed before TTF_Quit; entries that failed to open hold null.
  for (auto& [key, f] : fonts)
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

// The cache owns the returned font, so callers must not close it.
TTF_Font* TextRenderer::Font(const std::string& font, int px, FontStyle style, int outline) {
  if (!ready) return nullptr;
  // Clamped before the key is built, so 600 px and 512 px share one entry.
  px = std::clamp(px, 1, 512);
  FontKey(fontKey, font, px, style, outline);
  if (auto it = fonts.find(fontKey); it != fonts.end()) return it->second;
  std::string key = fontKey;
  TTF_Font* opened = nullptr;
  const FontFace* face = FontLibrary::Find(font);
  const std::vector<std::uint8_t>* bytes = face ? AssetPacks::LoadBytes(face->pack, face->file) : nullptr;
  if (bytes && !bytes->empty()) {
    // SDL_ttf keeps reading glyphs from this memory while the font is open, so the bytes must
    // outlive it. The 1 in the open call hands the stream over to SDL_ttf, which closes it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    opened = rw ? TTF_OpenFontIndexRW(rw, 1, px, face->faceIndex) : nullptr;
    if (opened) {
      TTF_SetFontStyle(opened, TtfStyle(style));
      TTF_SetFontOutline(opened, outline);
      TTF_SetFontKerning(opened, 1);
    }
  }
  // One report per name: without this check each new size or style of a missing font would log
  // again.
  if (!opened && !missingFonts[ToLowerAscii(font)]) {
    missingFonts[ToLowerAscii(font)] = true;
    Debug::LogError("TextRenderer: cannot open the font \"" + font + "\"" +
                    (face ? " (" + face->pack + ":" + face->file + ", face " + std::to_string(face->faceIndex) + "): " +
                                TTF_GetError()
                          : std::string(": not in the font library")));
  }
  // A failure is stored as null, so the next request does not try to open the file again.
  fonts[key] = opened;
  return opened;
}

// The size does not change which glyphs a font has, so one small size answers for all of them and
// later questions find it already open.
bool TextRenderer::Provides(const std::string& font, char32_t cp) {
  TTF_Font* f = Font(font, kProbeSize);
  return f && TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
}

std::string TextRenderer::FontFor(const std::string& font, char32_t cp) {
  if (IsBlank(cp) || Provides(font, cp)) return font;
  for (const std::string& standIn : FontLibrary::Fallbacks())
    if (!NamesEqual(standIn, font) && Provides(standIn, cp)) return standIn;
  return font;  // nobody has it: the font's own "missing" mark
}

void TextRenderer::SplitRuns(const std::string& font, std::string_view text, std::vector<Run>& out) {
  out.clear();
  for (size_t i = 0; i < text.size();) {
    size_t len = 0;
    char32_t cp = utf8::Decode(text, i, len);
    // A decoded length of zero still moves on by one byte, otherwise the loop would never end.
    len = len ? len : 1;
    // Spaces stay with the run they are in, so a line is not cut up at every blank.
    std::string chosen = IsBlank(cp) && !out.empty() ? out.back().font : FontFor(font, cp);
    if (out.empty() || out.back().font != chosen) out.push_back({chosen, {}});
    out.back().text.append(text.substr(i, len));
    i += len;
  }
}

float TextRenderer::TextWidth(const std::string& font, int px, FontStyle style, std::string_view text) {
  if (text.empty()) return 0;
  if (!Font(font, px, style)) return Approx().TextWidth(font, px, style, text);
  std::vector<Run> runs;
  SplitRuns(font, text, runs);
  int total = 0;
  for (const Run& r : runs) {
    int w = 0, h = 0;
    // The run's own string supplies the terminating zero SDL_ttf needs, which a string_view does
    // not promise. A run that cannot be measured adds nothing.
    if (TTF_Font* f = Font(r.font, px, style); f && TTF_SizeUTF8(f, r.text.c_str(), &w, &h) == 0) total += w;
  }
  return static_cast<float>(total);
}

float TextRenderer::LineHeight(const std::string& font, int px) {
  TTF_Font* f = Font(font, px);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : Approx().LineHeight(font, px);
}

float TextRenderer::Ascent(const std::string& font, int px) {
  TTF_Font* f = Font(font, px);
  return f ? static_cast<float>(TTF_FontAscent(f)) : Approx().Ascent(font, px);
}

// Draws each run to a surface of its own and joins them into one texture, which the caller owns.
// Runs that fail are left out; when none is left the result is null and w and h stay untouched.
SDL_Texture* TextRenderer::RenderRuns(const std::vector<Run>& runs, int px, FontStyle style, int outline, int& w,
                                      int& h) {
  SDL_Color white{255, 255, 255, 255};
  struct Piece {
    SDL_Surface* surface;
    int ascent;
    int advance;
  };
  std::vector<Piece> pieces;
  int ascent = 0, descent = 0, width = 0;
  for (const Run& r : runs) {
    TTF_Font* f = Font(r.font, px, style, outline);
    // Ascent and advance come from the font without outline even when a rim is drawn, so the rim's
    // runs are spaced exactly like those of the fill.
    TTF_Font* plain = Font(r.font, px, style);
    if (!f || !plain) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), white);
    if (!s) continue;
    int advance = 0, ignored = 0;
    TTF_SizeUTF8(plain, r.text.c_str(), &advance, &ignored);
    int a = TTF_FontAscent(plain);
    pieces.push_back({s, a, advance});
    ascent = std::max(ascent, a);
    descent = std::max(descent, s->h - a);
    width += advance;
  }
  SDL_Texture* texture = nullptr;
  if (pieces.size() == 1 && pieces[0].ascent == ascent) {
    w = pieces[0].surface->w;
    h = pieces[0].surface->h;
    texture = SDL_CreateTextureFromSurface(renderer, pieces[0].surface);
  } else if (!pieces.empty()) {
    // Runs of different fonts share one baseline.
    w = width + 2 * outline;
    // Ascents of 12 and 15 on surfaces 16 and 20 pixels high give ascent 15 and descent 5: the
    // line is 20 high and the first run starts 3 pixels down.
    h = ascent + descent;
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    if (line) {
      // Transparent white rather than black: soft letter edges blended onto it stay white, so a
      // tinted line gets no dark fringe.
      SDL_FillRect(line, nullptr, SDL_MapRGBA(line->format, 255, 255, 255, 0));
      int x = 0;
      for (Piece& p : pieces) {
        SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
        SDL_Rect at{x, ascent - p.ascent, p.surface->w, p.surface->h};
        SDL_BlitSurface(p.surface, nullptr, line, &at);
        x += p.advance;
      }
      texture = SDL_CreateTextureFromSurface(renderer, line);
      SDL_FreeSurface(line);
    }
  }
  for (Piece& p : pieces) SDL_FreeSurface(p.surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

const TextRenderer::Line* TextRenderer::Render(const std::string& font, int px, FontStyle style, int outline,
                                               const std::string& text) {
  if (!ready || text.empty() || px <= 0) return nullptr;
  FontKey(lineKey, font, px, style, outline);
  lineKey += '|';
  lineKey += text;
  // A hit renews the line's age. An entry without a fill is a remembered failure and gives null
  // without rendering again.
  if (auto it = lines.find(lineKey); it != lines.end()) {
    it->second.lastUsed = frame;
    return it->second.fill ? &it->second : nullptr;
  }
  std::string key = lineKey;
  Line line;
  line.outline = outline;
  line.lastUsed = frame;
  std::vector<Run> runs;
  SplitRuns(font, text, runs);
  line.fill = RenderRuns(runs, px, style, 0, line.width, line.height);
  if (outline > 0 && line.fill) {
    int rw = 0, rh = 0;
    // If the rim fails it stays null and the line is still drawn, only without its outline.
    line.rim = RenderRuns(runs, px, style, outline, rw, rh);
  }
  // Growing the map does not move its entries, so earlier Line pointers survive this insertion.
  auto [it, added] = lines.emplace(std::move(key), line);
  return it->second.fill ? &it->second : nullptr;
}

void TextRenderer::EndFrame() {
  ++frame;
  bool crowded = lines.size() > kMaxLines;
  // Sweeping visits every line, so it normally runs once in 60 frames; above kMaxLines it runs at
  // once and with a much shorter limit.
  if (frame % 60 != 0 && !crowded) return;
  // Texts that change often (counters, timers) leave old lines behind; drop the unused ones.
  std::uint64_t keep = crowded ? 2 : kKeepFrames;
  for (auto it = lines.begin(); it != lines.end();) {
    // The counter has already moved on, so a line drawn in this frame has age 1 and survives even
    // the crowded limit of 2.
    if (frame - it->second.lastUsed > keep) {
      if (it->second.fill) SDL_DestroyTexture(it->second.fill);
      if (it->second.rim) SDL_DestroyTexture(it->second.rim);
      it = lines.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
