#pragma once
// What the canvases draw this frame, in drawing order (back to front): coloured blocks,
// pictures and lines of text, in screen pixels with the origin at the bottom-left. The
// layout pass fills it; a renderer (SDL) only draws it, so every decision about what shows
// where is made, and tested, without a window.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

enum class UiDrawKind { Block, Picture, SlicedPicture, TextLine };

struct UiDrawCommand {
  UiDrawKind kind = UiDrawKind::Block;
  Rect rect;  // screen pixels, origin bottom-left
  Rect clip;  // only when clipped
  bool clipped = false;
  Color color;
  // Pictures: the sprite and the part of its texture to show (texture pixels, top-left).
  const Sprite* sprite = nullptr;
  Rect source;
  float border = 0;        // sliced: border on screen, in pixels
  float sourceBorder = 0;  // sliced: border in the texture, in pixels
  // Text: one line, its font and pixel size; rect is the line's box (top at rect.y + height).
  const std::string* line = nullptr;
  const std::string* font = nullptr;
  int px = 0;
  FontStyle style = FontStyle::Normal;
  int outline = 0;  // pixels
  Color outlineColor;
};

struct UiDrawList {
  std::vector<UiDrawCommand> commands;
  void Clear() { commands.clear(); }
};

}  // namespace engine
