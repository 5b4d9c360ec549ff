#pragma once
// Arranges the active children of its widget one after another (a column, a row) or in a
// grid, every frame before drawing, so rows added to a list stack up by themselves and a
// hidden button leaves no gap. Children are placed from the top-left (columns and grids)
// or the left (rows) corner inside the padding; childAlignment places the block as a whole.
#include "engine/Math.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

enum class LayoutDirection { Vertical = 0, Horizontal = 1, Grid = 2 };

class LayoutGroup : public ComponentT<LayoutGroup, UiBehaviour> {
 public:
  LayoutGroup() : ComponentT(UiKind::LayoutGroup) {}

  LayoutDirection direction = LayoutDirection::Vertical;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  Vector2 spacing;              // x between columns, y between rows (columns use y, rows x)
  Vector2 cellSize{100, 100};   // grid cells
  int constraintCount = 0;      // grid: columns; 0 fits as many as the width holds
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  // Columns stretch children to the inner width, rows to the inner height.
  bool controlChildWidth = false;
  bool controlChildHeight = false;

  // Places the children inside a rectangle of this size (reference pixels).
  void Arrange(Vector2 size) const;
  // The size the children need along the layout direction (reference pixels).
  Vector2 PreferredSize(Vector2 size) const;

 private:
  int Columns(float width) const;
};

}  // namespace engine
