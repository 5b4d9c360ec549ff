#pragma once
// A sprite sheet being put together: named cells laid out in rows in the order they are
// added, one canvas to draw them on, and the encoded sheet entry at the end. The order of
// the cells is the order of the sprites in the sheet.
#include <string>
#include <vector>

#include "tools/packer/Canvas.h"

namespace packer {

struct AtlasCell {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  float pivotX = 0.5f, pivotY = 0.5f;
};

class AtlasSheet {
 public:
  explicit AtlasSheet(int atlasWidth = 1024, float pixelsPerUnit = 100) : atlasWidth(atlasWidth), pixelsPerUnit(pixelsPerUnit) {}

  // Returns the cell's index; cells are placed when Layout is called.
  size_t AddCell(std::string name, int width, int height, float pivotX = 0.5f, float pivotY = 0.5f);
  // Places every cell (1 pixel apart so filtering never bleeds) and makes the canvas.
  Canvas& Layout();

  const AtlasCell& Cell(size_t i) const { return cells[i]; }
  size_t Count() const { return cells.size(); }
  // Limits drawing to cell i and returns its rectangle's top-left corner.
  Point2 Focus(size_t i);
  Canvas& Picture() { return canvas; }

  // The sheet entry bytes (SpriteSheetCodec).
  std::vector<std::uint8_t> Encode();

 private:
  int atlasWidth;
  float pixelsPerUnit;
  std::vector<AtlasCell> cells;
  Canvas canvas{1, 1};
};

}  // namespace packer
