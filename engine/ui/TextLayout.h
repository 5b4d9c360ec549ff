#pragma once
// Breaks a text into lines: at line breaks, and, when a width is given, between words and
// between the characters of scripts written without spaces (Chinese, Japanese), but not
// inside a katakana word (after its "・" it may break); a word wider than the line is broken
// between characters.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace engine {

struct TextLine {
  std::string text;
  float width = 0;
};

struct TextLayoutSettings {
  std::string font;
  int px = 14;
  FontStyle style = FontStyle::Normal;
  float wrapWidth = 0;  // 0 or less: no wrapping
  float lineSpacing = 1;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  float lineHeight = 0;  // baseline to baseline
  float ascent = 0;
  float width = 0;   // the widest line
  float height = 0;  // every line's height
  bool brokeWord = false;  // a word (or a katakana run) wider than the line was broken inside
};

class TextLayout {
 public:
  static TextLayoutResult Layout(std::string_view text, const TextLayoutSettings& settings, FontMetrics& metrics);
  // The same into a result that is reused: its lines keep their storage, so laying out a
  // counter that changes every frame allocates nothing once it has been laid out before.
  static void Layout(std::string_view text, const TextLayoutSettings& settings, FontMetrics& metrics,
                     TextLayoutResult& into);
  // True for code points that may be broken before and after (Han, kana, Hangul,
  // full-width forms): text in those scripts wraps without spaces.
  static bool IsWideBreakable(char32_t cp);
};

}  // namespace engine
