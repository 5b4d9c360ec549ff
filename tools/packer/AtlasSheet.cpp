/*
 * Arranges named cells in rows on one sheet and encodes the pixels with a sprite entry per cell.
 * Cells are added first, Layout places them and creates the canvas, Focus readies one cell for
 * drawing, and Encode comes last.
 */
#include "tools/packer/AtlasSheet.h"

#include <algorithm>

#include "engine/pack/SpriteSheetCodec.h"

namespace packer {
namespace {
constexpr int kGap = 1;
}  // namespace

// The returned index is the one Focus takes; the position stays 0, 0 until Layout runs.
size_t AtlasSheet::AddCell(std::string name, int width, int height, float pivotX, float pivotY) {
  cells.push_back({std::move(name), 0, 0, width, height, pivotX, pivotY});
  return cells.size() - 1;
}

Canvas& AtlasSheet::Layout() {
  int x = 0, y = 0, rowHeight = 0;
  for (AtlasCell& c : cells) {
    // At width 10, cells 4 wide land at 0 and 5, and a third wraps. An over-wide cell at x 0
    // doesn't wrap.
    if (x > 0 && x + c.width > atlasWidth) {
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    c.x = x, c.y = y;
    x += c.width + kGap;
    rowHeight = std::max(rowHeight, c.height);
  }
  // Replaces the canvas, so draw only afterwards; without cells the height is still 1.
  canvas = Canvas(atlasWidth, std::max(1, y + rowHeight));
  return canvas;
}

Point2 AtlasSheet::Focus(size_t i) {
  const AtlasCell& c = cells[i];
  canvas.SetClip(c.x, c.y, c.width, c.height);
  return {static_cast<float>(c.x), static_cast<float>(c.y)};
}

std::vector<std::uint8_t> AtlasSheet::Encode() {
  engine::pack::SheetSource sheet;
  sheet.width = canvas.width();
  sheet.height = canvas.height();
  sheet.rgba = canvas.Pixels();
  sheet.sprites.reserve(cells.size());
  for (const AtlasCell& c : cells) {
    engine::Sprite sprite;
    sprite.name = c.name;
    sprite.rect = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width), static_cast<float>(c.height)};
    sprite.pivot = {c.pivotX, c.pivotY};
    sprite.pixelsPerUnit = pixelsPerUnit;
    sheet.sprites.push_back(std::move(sprite));
  }
  return engine::pack::SpriteSheetCodec::Encode(sheet, 3);
}

}  // namespace packer
