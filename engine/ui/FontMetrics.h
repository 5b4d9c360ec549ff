#pragma once
// How wide a text is and how far apart its lines are, for a font name at a pixel size.
// The SDL backend installs measurements from the real fonts; without it (headless runs,
// tests) an approximation stands in that treats wide scripts (CJK, Hangul) as one em and
// the rest as about half an em, so layouts behave the same way, only less exactly.
#include <string>
#include <string_view>

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float TextWidth(const std::string& font, int px, FontStyle style, std::string_view utf8) = 0;
  // Distance from one baseline to the next at line spacing 1.
  virtual float LineHeight(const std::string& font, int px) = 0;
  // From the top of a line to its baseline.
  virtual float Ascent(const std::string& font, int px) = 0;

  // The measurements in use; Install(nullptr) goes back to the approximation.
  static FontMetrics& Current();
  static void Install(FontMetrics* metrics);
  // Changes whenever other measurements are installed (cached layouts are then stale).
  static int Generation();
};

class ApproxFontMetrics : public FontMetrics {
 public:
  float TextWidth(const std::string& font, int px, FontStyle style, std::string_view utf8) override;
  float LineHeight(const std::string& font, int px) override;
  float Ascent(const std::string& font, int px) override;
};

}  // namespace engine
