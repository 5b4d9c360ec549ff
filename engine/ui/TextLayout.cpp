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
    case U'ュ': case U'ョ': case U'・': case '.': case ',': case '!': case '?': case ':': case ';': case ')':
    case '%':
      return true;
    default:
      return false;
  }
}

// Katakana (and its long-vowel mark) spell one word together, as letters do: "エンジニアリング"
// breaks only where it must, and a "・" between two words is where it may.
bool Katakana(char32_t cp) { return cp >= 0x30A0 && cp <= 0x30FF; }
bool InsideKatakanaWord(char32_t prev, char32_t cp) { return Katakana(prev) && Katakana(cp) && prev != U'・'; }

// Walks the pieces of a paragraph between which a line may break; a piece keeps its trailing
// spaces. One piece at a time, so that laying out a text takes nothing from the heap.
struct PieceWalker {
  std::string_view p;
  size_t start = 0, i = 0;
  char32_t prev = 0;
  bool prevSpace = false;

  bool Next(std::string_view& piece) {
    while (i < p.size()) {
      size_t len = 0;
      char32_t cp = utf8::Decode(p, i, len);
      bool space = cp == ' ' || cp == '\t' || cp == 0x3000;
      bool wide = TextLayout::IsWideBreakable(cp);
      bool breakHere = i > start && !space && !NoBreakBefore(cp) && !InsideKatakanaWord(prev, cp) &&
                       (prevSpace || wide || TextLayout::IsWideBreakable(prev));
      if (breakHere) {
        // The next piece starts with this code point; it is read again then.
        piece = p.substr(start, i - start);
        start = i;
        return true;
      }
      prev = cp;
      prevSpace = space;
      i += len ? len : 1;
    }
    if (start >= p.size()) return false;
    piece = p.substr(start);
    start = p.size();
    return true;
  }
};

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
  return s;
}

struct Breaker {
  const TextLayoutSettings& settings;
  FontMetrics& metrics;
  std::vector<TextLine>& lines;
  bool& brokeWord;
  size_t used = 0;  // lines written; those beyond are storage kept from an earlier layout

  float Width(std::string_view s) const {
    return metrics.TextWidth(settings.font, settings.px, settings.style, s);
  }
  void Emit(std::string_view s) {
    std::string_view t = TrimEnd(s);
    if (used == lines.size()) lines.emplace_back();
    TextLine& line = lines[used++];
    line.text.assign(t);
    line.width = t.empty() ? 0.0f : Width(t);
  }
  // A piece wider than a whole line goes character by character.
  void SplitLong(std::string_view piece, std::string& line) {
    if (utf8::Next(piece, 0) < TrimEnd(piece).size()) brokeWord = true;  // more than one character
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
    PieceWalker pieces{p};
    for (std::string_view piece; pieces.Next(piece);) {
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
  Layout(text, settings, metrics, r);
  return r;
}

void TextLayout::Layout(std::string_view text, const TextLayoutSettings& settings, FontMetrics& metrics,
                        TextLayoutResult& r) {
  r.lineHeight = metrics.LineHeight(settings.font, settings.px);
  r.ascent = metrics.Ascent(settings.font, settings.px);
  r.width = 0;
  r.brokeWord = false;
  Breaker breaker{settings, metrics, r.lines, r.brokeWord};
  size_t start = 0;
  while (!text.empty() && start <= text.size()) {
    size_t nl = text.find('\n', start);
    std::string_view p = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!p.empty() && p.back() == '\r') p.remove_suffix(1);
    breaker.Paragraph(p);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  r.lines.resize(breaker.used);
  for (const TextLine& l : r.lines) r.width = std::max(r.width, l.width);
  size_t n = r.lines.size();
  r.height = n == 0 ? 0 : r.lineHeight * (1 + static_cast<float>(n - 1) * settings.lineSpacing);
}

}  // namespace engine
