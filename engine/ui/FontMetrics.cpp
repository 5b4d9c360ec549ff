/*
 * Holds the measurements in use, falling back to a built-in estimate while none are installed, and
 * counts installations.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {
ApproxFontMetrics approx;
FontMetrics* installed = nullptr;
int generation = 0;
}  // namespace

FontMetrics& FontMetrics::Current() { return installed ? *installed : approx; }

void FontMetrics::Install(FontMetrics* metrics) {
  // The pointer is only borrowed, so the object must outlive its installation.
  installed = metrics;
  ++generation;
}

int FontMetrics::Generation() { return generation; }

float ApproxFontMetrics::TextWidth(const std::string&, int px, FontStyle style, std::string_view s) {
  float em = 0;
  for (size_t i = 0; i < s.size();) {
    size_t len = 0;
    char32_t cp = utf8::Decode(s, i, len);
    i += len ? len : 1;
    // For example, "ab " at 20 px is 0.55 + 0.55 + 0.3 = 1.4 em, so 28 px, or 29.4 in bold.
    em += TextLayout::IsWideBreakable(cp) ? 1.0f : (cp == ' ' ? 0.3f : 0.55f);
  }
  float bold = (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) ? 1.05f : 1.0f;
  return em * static_cast<float>(px) * bold;
}

float ApproxFontMetrics::LineHeight(const std::string&, int px) { return static_cast<float>(px) * 1.2f; }
float ApproxFontMetrics::Ascent(const std::string&, int px) { return static_cast<float>(px) * 0.95f; }

}  // namespace engine
