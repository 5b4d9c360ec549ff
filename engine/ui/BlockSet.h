#pragma once
// A graphic made of many plain coloured rectangles, each placed in fractions of the widget's
// own rectangle (0..1 from its bottom-left): a map or a chart whose marks change every frame,
// without a widget per mark. Drawn in list order, each cut to the widget's rectangle and
// tinted by the graphic's colour. It catches the pointer only when it is a raycast target.
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Block {
  Rect area;  // fractions of the widget's rectangle, from the bottom-left
  Color color;
};

class BlockSet : public ComponentT<BlockSet, Graphic> {
 public:
  BlockSet() : ComponentT(UiKind::BlockSet) { raycastTarget = false; }

  std::vector<Block> blocks;
};

}  // namespace engine
