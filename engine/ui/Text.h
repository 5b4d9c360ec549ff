#pragma once
// A text widget: the string with its font, size, colour, alignment inside the widget's
// rectangle, wrapping and line breaks. Sizes are in reference pixels like everything on a
// canvas. Texts catch no pointer by default, so a label never hides its button.
#include <string>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
  MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
  LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public ComponentT<Text, Graphic> {
 public:
  Text() : ComponentT(UiKind::Text) { raycastTarget = false; }

  std::string text;
  std::string font;  // a font of the "gui" pack by name ("Latin", "CJK", "Korean"); empty: Latin
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  // Shrinks (or grows) the size between the two limits so the text fits its rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  // A dark rim around the letters keeps them readable over the world (0: none).
  int outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};

  // The lines as laid out for a rectangle (screen pixels) at a canvas scale; cached until
  // the text, its settings or the width change.
  const TextLayoutResult& LayoutFor(const Rect& rect, float scale) const;
  // The pixel size last laid out (after best fit and scaling).
  int LaidOutPixelSize() const { return cache.px; }
  // The font name last laid out (the default font when none is set).
  const std::string& LaidOutFont() const { return cache.font; }
  // The size the text wants without wrapping, in reference pixels.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // Set by an input field: shifts the text sideways and clips it to its rectangle so
  // the caret stays in view.
  float scrollX = 0;
  bool clipToRect = false;
  // Where the layout pass last put it (screen pixels).
  Rect laidOutRect;

 private:
  struct Cache {
    bool valid = false;
    int generation = -1;
    std::string text, font;
    int px = 0;
    FontStyle style = FontStyle::Normal;
    float wrapWidth = 0, lineSpacing = 0, rectHeight = 0, scale = 0;
    bool bestFit = false;
    int minSize = 0, maxSize = 0;
    TextLayoutResult result;
    TextLayoutResult trial;  // a size tried for the best fit
  };
  mutable Cache cache;
};

}  // namespace engine
