/*
 * Computes where a widget's active children go and writes the result into their rectangles.
 * Arrange collects the children with their sizes, measures the whole block, shifts it by the
 * alignment's share of the free space and then places the children one by one. PreferredSize adds
 * up the same sizes and spacing without moving anything.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Item {
  RectTransform* rt;
  Vector2 size;
};

// 0, 0.5 or 1: where the block sits along x (left..right) and y (top..bottom).
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Integer division picks the row of the 3 by 3 anchor grid and the remainder in AlignX the column:
// value 5 gives y 0.5 and x 1.
float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

std::vector<Item> Items(const GameObject* owner, Vector2 parentSize) {
  std::vector<Item> out;
  for (Transform* t : owner->transform().Children()) {
    GameObject* o = t->gameObject();
    if (!o->activeSelf()) continue;  // hidden children leave no gap
    if (RectTransform* rt = RectTransform::Of(o)) out.push_back({rt, rt->SizeIn(parentSize)});
  }
  return out;
}

// Anchors the child at the top-left corner and puts its top-left corner at (x, -y).
void PlaceTopLeft(RectTransform& rt, float x, float y, Vector2 size) {
  rt.anchorMin = {0, 1};
  rt.anchorMax = {0, 1};
  rt.sizeDelta = size;
  // Offsets by the pivot, since anchoredPosition locates the pivot, and negates y because it grows
  // upwards: a 100 by 40 child with a centred pivot, placed at (10, 20), gets (60, -40).
  rt.anchoredPosition = {x + rt.pivot.x * size.x, -(y + (1 - rt.pivot.y) * size.y)};
}

}  // namespace

Vector2 LayoutGroup::PreferredSize(Vector2 size) const {
  std::vector<Item> items = Items(gameObject(), size);
  float n = static_cast<float>(items.size());
  Vector2 out{paddingLeft + paddingRight, paddingTop + paddingBottom};
  // With no children, n - 1 would be -1 and subtract a gap, so only the padding is returned.
  if (items.empty()) return out;
  switch (direction) {
    case LayoutDirection::Vertical:
      for (auto& i : items) out.y += i.size.y;
      out.y += spacing.y * (n - 1);
      // Across the layout direction the given size is handed back unchanged, replacing the padding
      // sum.
      out.x = size.x;
      break;
    case LayoutDirection::Horizontal:
      for (auto& i : items) out.x += i.size.x;
      out.x += spacing.x * (n - 1);
      out.y = size.y;
      break;
    case LayoutDirection::Grid: {
      int cols = Columns(size.x);
      // Rounds up, so a partly filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3
      // rows.
      int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
      out.x += static_cast<float>(cols) * cellSize.x + spacing.x * static_cast<float>(cols - 1);
      out.y += static_cast<float>(rows) * cellSize.y + spacing.y * static_cast<float>(rows - 1);
      break;
    }
  }
  return out;
}

int LayoutGroup::Columns(float width) const {
  if (constraintCount > 0) return constraintCount;
  float inner = width - paddingLeft - paddingRight;
  // One spacing is added because the last column needs no gap after it: an inner width of 320 with
  // cells of 100 and spacing 10 gives 330 / 110 = 3. The lower bound of 1 prevents division by
  // zero.
  int fit = static_cast<int>((inner + spacing.x) / std::max(1.0f, cellSize.x + spacing.x));
  return std::max(1, fit);
}

void LayoutGroup::Arrange(Vector2 size) const {
  std::vector<Item> items = Items(gameObject(), size);
  if (items.empty()) return;
  float innerW = size.x - paddingLeft - paddingRight;
  float innerH = size.y - paddingTop - paddingBottom;
  float ax = AlignX(childAlignment), ay = AlignY(childAlignment);
  float n = static_cast<float>(items.size());

  if (direction == LayoutDirection::Vertical) {
    float total = spacing.y * (n - 1);
    for (auto& i : items) {
      if (controlChildWidth) i.size.x = innerW;
      total += i.size.y;
    }
    // The free height is shared out by alignment: 200 inside and 120 used leaves 80, so a centred
    // block starts 40 below the padding. If the children need more than there is, the difference
    // is negative and a centred or bottom-aligned block starts higher.
    float y = paddingTop + (innerH - total) * ay;
    for (auto& i : items) {
      float x = paddingLeft + (innerW - i.size.x) * ax;
      PlaceTopLeft(*i.rt, x, y, i.size);
      y += i.size.y + spacing.y;
    }
  } else if (direction == LayoutDirection::Horizontal) {
    float total = spacing.x * (n - 1);
    for (auto& i : items) {
      if (controlChildHeight) i.size.y = innerH;
      // The row's width is summed first because alignment along x needs the whole block before the
      // first child is placed.
      total += i.size.x;
    }
    float x = paddingLeft + (innerW - total) * ax;
    for (auto& i : items) {
      float y = paddingTop + (innerH - i.size.y) * ay;
      PlaceTopLeft(*i.rt, x, y, i.size);
      x += i.size.x + spacing.x;
    }
  } else {
    int cols = Columns(size.x);
    int count = static_cast<int>(items.size());
    // With fewer items than columns, only the occupied ones count, so two items in a four-column
    // grid are still centred as a pair.
    int usedCols = std::min(cols, count);
    int rows = (count + cols - 1) / cols;
    float blockW = static_cast<float>(usedCols) * cellSize.x + spacing.x * static_cast<float>(usedCols - 1);
    float blockH = static_cast<float>(rows) * cellSize.y + spacing.y * static_cast<float>(rows - 1);
    float x0 = paddingLeft + (innerW - blockW) * ax;
    float y0 = paddingTop + (innerH - blockH) * ay;
    for (int k = 0; k < count; ++k) {
      int c = k % cols, r = k / cols;
      // Cells fill row by row, and each child takes the cell size in place of its own.
      PlaceTopLeft(*items[static_cast<size_t>(k)].rt, x0 + static_cast<float>(c) * (cellSize.x + spacing.x),
                   y0 + static_cast<float>(r) * (cellSize.y + spacing.y), cellSize);
    }
  }
}

}  // namespace engine
