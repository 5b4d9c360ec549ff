#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8Text.h"

namespace engine {

bool TextLayout::IsWideBreakable(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) ||    // Hangul jamo
         (cp >= 0x2E80 && cp <= 0x303F) ||    // CJK radicals, punctuation
         (cp >= 0x3040 && cp <= 0x30FF) ||    // kana
         (cp >= 0x3130 && cp <= 0x318F) ||    // Hangul compatibility jamo
         (cp >= 0x3400 && cp <= 0x4DBF) ||    // CJK extension A
         (cp >= 0x4E00 && cp <= 0x9FFF) ||    // CJK ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||    // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) ||    // compatibility ideographs
         (cp >= 0xFF00 && cp <= 0xFFEF) ||    // full-width forms
         (cp >= 0x20000 && cp <= 0x2FFFF);
}

namespace {

// Punctuation that must not start a line (it stays with the character before it).
bool NoBreakBefore(char32_t cp) {
  switch (cp) {
    case U'、': case U'。': case U'，': case U'．': case U'：': case U'；': case U'！': case U'？':
    case U'）': case U'」': case U'』': case U'】': case U'〉': case U'》': case U'ー': case U'…':
    case U'ぁ': case U'ぃ': case U'ぅ': case U'ぇ': case U'ぉ': case U'っ': case U'ゃ': case U'ゅ':
    case U'ょ': case U'ァ': case U'ィ': case U'ゥ': case U'ェ': case U'ォ': case U'ッ': case U'ャ':
    case U'ュ': case U'ョ': case '.': case ',': case '!': case '?': case ':': case ';': case ')':
    case '%':
      return true;
    default:
      return false;
  }
}

// Pieces of a paragraph between which a line may break; a piece keeps its trailing spaces.
std::vector<std::string_view> Pieces(std::string_view p) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char32_t prev = 0;
  bool prevSpace = false;
  for (size_t i = 0; i < p.size();) {
    size_t len = 0;
    char32_t cp = utf8::Decode(p, i, len);
    bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
    bool wide = TextLayout::IsWideBreakable(cp);
    bool breakHere = i > start && !space && !NoBreakBefore(cp) &&
                     (prevSpace || wide || TextLayout::IsWideBreakable(prev));
    if (breakHere) {
      out.push_back(p.substr(start, i - start));
      start = i;
    }
    prev = cp;
    prevSpace = space;
    i += len ? len : 1;
  }
  if (start < p.size()) out.push_back(p.substr(start));
  return out;
}

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
  return s;
}

struct Breaker {
  const TextLayoutSettings& settings;
  FontMetrics& metrics;
  std::vector<TextLine>& lines;

  float Width(std::string_view s) const {
    return metrics.TextWidth(settings.font, settings.px, settings.style, s);
  }
  void Emit(std::string_view s) {
    std::string_view t = TrimEnd(s);
    lines.push_back({std::string(t), t.empty() ? 0.0f : Width(t)});
  }
  // A piece wider than a whole line goes character by character.
  void SplitLong(std::string_view piece, std::string& line) {
    for (size_t i = 0; i < piece.size();) {
      size_t next = utf8::Next(piece, i);
      std::string candidate = line + std::string(piece.substr(i, next - i));
      if (!line.empty() && Width(TrimEnd(candidate)) > settings.wrapWidth) {
        Emit(line);
        line.assign(piece.substr(i, next - i));
      } else {
        line = std::move(candidate);
      }
      i = next;
    }
  }
  void Paragraph(std::string_view p) {
    if (settings.wrapWidth <= 0) {
      Emit(p);
      return;
    }
    std::string line;
    for (std::string_view piece : Pieces(p)) {
      std::string candidate = line + std::string(piece);
      if (Width(TrimEnd(candidate)) <= settings.wrapWidth) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) {
        Emit(line);
        line.clear();
      }
      if (Width(TrimEnd(piece)) <= settings.wrapWidth) line.assign(piece);
      else SplitLong(piece, line);
    }
    Emit(line);
  }
};

}  // namespace

TextLayoutResult TextLayout::Layout(std::string_view text, const TextLayoutSettings& settings, FontMetrics& metrics) {
  TextLayoutResult r;
  r.lineHeight = metrics.LineHeight(settings.font, settings.px);
  r.ascent = metrics.Ascent(settings.font, settings.px);
  if (text.empty()) return r;
  Breaker breaker{settings, metrics, r.lines};
  size_t start = 0;
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view p = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
    breaker.Paragraph(p);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  for (const TextLine& l : r.lines) r.width = std::max(r.width, l.width);
  size_t n = r.lines.size();
  r.height = n == 0 ? 0 : r.lineHeight * (1 + static_cast<float>(n - 1) * settings.lineSpacing);
  return r;
}

}  // namespace engine
