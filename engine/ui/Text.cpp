/*
 * Lays a text out for its rectangle at the canvas scale and keeps the result until something it
 * depends on changes. LayoutFor compares its inputs with those of the last layout and, on a
 * difference, lays out again, searching for a size when best fit is on. The preferred sizes bypass
 * that cache and measure at fontSize, without scale or wrapping.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

namespace {
// Rounds to the nearest pixel, but at least 1: size 14 at scale 1.5 gives 21.
int Px(int size, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); }
}  // namespace

const TextLayoutResult& Text::LayoutFor(const Rect& rect, float scale) const {
  const std::string& face = font.empty() ? FontLibrary::DefaultFont() : font;
  float wrap = horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width : 0;
  int px = Px(fontSize, scale);
  Cache& c = cache;
  bool same = c.valid && c.generation == FontMetrics::Generation() && c.text == text && c.font == face &&
              c.style == fontStyle && c.wrapWidth == wrap && c.lineSpacing == lineSpacing &&
              c.bestFit == resizeTextForBestFit;
  // With best fit the cached pixel size is the outcome of the search, not an input, so the box
  // height, limits and scale are compared instead.
  if (same && !resizeTextForBestFit) same = c.px == px;
  if (same && resizeTextForBestFit)
    same = c.rectHeight == rect.height && c.minSize == resizeTextMinSize && c.maxSize == resizeTextMaxSize &&
           c.scale == scale;
  if (same) return c.result;

  FontMetrics& metrics = FontMetrics::Current();
  TextLayoutSettings s{face, px, fontStyle, wrap, lineSpacing};
  // A size fits when the text is inside the box and no word had to be broken inside: a text
  // wraps between words before it shrinks, and shrinks before it splits a word.
  auto fits = [&](const TextLayoutResult& r) {
    return r.height <= rect.height + 0.5f && (wrap > 0 || r.width <= rect.width + 0.5f) && !r.brokeWord;
  };
  if (resizeTextForBestFit && resizeTextMaxSize >= resizeTextMinSize) {
    // The largest size that fits; the smallest when none does.
    int lo = resizeTextMinSize, hi = resizeTextMaxSize;
    s.px = Px(lo, scale);
    TextLayout::Layout(text, s, metrics, c.result);
    // c.result holds the layout of size lo throughout. mid rounds up so that lo = mid makes
    // progress; rounded down, 12 and 13 would try 12 for ever. With limits 10 and 40 and 18 the
    // largest fit, it tries 25, 17, 21, 19, 18.
    while (lo < hi) {
      int mid = (lo + hi + 1) / 2;
      s.px = Px(mid, scale);
      TextLayout::Layout(text, s, metrics, c.trial);
      if (fits(c.trial)) {
        lo = mid;
        std::swap(c.result, c.trial);  // both keep their storage for the next change
      } else {
        hi = mid - 1;
      }
    }
    // s.px still holds the last size tried, which may not have fitted; the cache must record the
    // one in c.result.
    s.px = Px(lo, scale);
  } else {
    // Best fit with reversed limits ends here too, at fontSize.
    TextLayout::Layout(text, s, metrics, c.result);
  }
  c.valid = true;
  c.generation = FontMetrics::Generation();
  c.text = text;
  c.font = face;
  c.px = s.px;
  c.style = fontStyle;
  c.wrapWidth = wrap;
  c.lineSpacing = lineSpacing;
  c.rectHeight = rect.height;
  c.bestFit = resizeTextForBestFit;
  c.minSize = resizeTextMinSize;
  c.maxSize = resizeTextMaxSize;
  c.scale = scale;
  return c.result;
}

float Text::PreferredWidth() const {
  const std::string& face = font.empty() ? FontLibrary::DefaultFont() : font;
  TextLayoutSettings s{face, fontSize, fontStyle, 0, lineSpacing};
  return TextLayout::Layout(text, s, FontMetrics::Current()).width;
}

float Text::PreferredHeight() const {
  const std::string& face = font.empty() ? FontLibrary::DefaultFont() : font;
  TextLayoutSettings s{face, fontSize, fontStyle, 0, lineSpacing};
  return TextLayout::Layout(text, s, FontMetrics::Current()).height;
}

}  // namespace engine
