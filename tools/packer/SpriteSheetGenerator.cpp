/*
 * Draws one sheet of a sprite series into a picture 2048 pixels wide and adds it to the pack with
 * the name, rectangle and pivot of each sprite. Generate checks the parameters, takes its slice of
 * the series and turns each spec into a cell sized by LayoutOf. PlaceCells then sets the
 * positions, and only after that can the canvas be made, as its height comes from the placing.
 * Specs and cells run in parallel by index, with the extra cells behind the series, and the
 * drawing code relies on that.
 */
#include "tools/packer/SpriteSheetGenerator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/pack/SpriteSheetCodec.h"
#include "tools/packer/Canvas.h"
#include "tools/packer/FigureArt.h"
#include "tools/packer/MachineArt.h"
#include "tools/packer/Sketch.h"
#include "tools/packer/SpriteSeriesLayout.h"

namespace packer {
namespace {

constexpr int kAtlasWidth = 2048;
constexpr float kPixelsPerUnit = 60;
constexpr float kPi = 3.14159265f;

// Where a kind of sprite stands in its cell and how big it is drawn.
struct CellLayout {
  int width, height;
  float groundX, groundY;  // pixel of the point under the figure
  float scale;             // pixels per sketch unit
};

// Generate calls this twice for a sprite, once to size its cell and once to draw it, so both must
// get the same answer for the same art. The ground point is measured from the cell's top left
// corner.
CellLayout LayoutOf(SpriteArt art) {
  switch (art) {
    case SpriteArt::Zombie: return {48, 48, 24, 40, 31};
    case SpriteArt::Human: return {48, 48, 24, 40, 34};
    case SpriteArt::Goliath:
    case SpriteArt::Tank:
    case SpriteArt::Drone: return {64, 64, 32, 50, 44};
    case SpriteArt::Battleship: return {96, 96, 48, 80, 62};
    case SpriteArt::Turret: return {48, 48, 24, 40, 36};
    case SpriteArt::WarriorSpin: return {64, 64, 32, 50, 35};
  }
  // Reached only by a value outside the enum; it keeps the return value defined.
  return {48, 48, 24, 40, 30};
}

struct Cell {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  // The default is the middle of the cell, which the extra pictures keep.
  float pivotX = 0.5f, pivotY = 0.5f;
};

// Lays cells out in rows, left to right, in the order given.
int PlaceCells(std::vector<Cell>& cells) {
  int x = 0, y = 0, rowHeight = 0;
  for (Cell& c : cells) {
    // Tests before placing, so a cell never crosses the right edge. 42 cells of 48 pixels end at
    // 2016; the next would end at 2064 and opens a new row.
    if (x + c.width > kAtlasWidth) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    c.x = x, c.y = y;
    x += c.width;
    // Rows can mix cell sizes, so the next row starts below the tallest cell of this one.
    rowHeight = std::max(rowHeight, c.height);
  }
  return y + rowHeight;
}

void DrawNuclearIcon(Canvas& canvas, const Cell& c) {
  Point2 mid{c.x + c.width / 2.0f, c.y + c.height / 2.0f};
  float r = c.width * 0.46f;
  canvas.FillCircle(mid, r, {0.1f, 0.1f, 0.1f});
  canvas.FillCircle(mid, r - 2, {0.98f, 0.82f, 0.1f});
  // The three blades of the trefoil and the hub.
  for (int i = 0; i < 3; ++i) {
    // Blade 0 spans -120° to -60°, which points up because y grows downwards; the others follow at
    // 120° steps. Each is a fan from the centre with nine points along a 60° arc.
    float a0 = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 3 - kPi / 6;
    std::vector<Point2> blade{mid};
    for (int k = 0; k <= 8; ++k) {
      float a = a0 + static_cast<float>(k) * (kPi / 3) / 8;
      blade.push_back({mid.x + std::cos(a) * r * 0.82f, mid.y + std::sin(a) * r * 0.82f});
    }
    canvas.FillPolygon(blade, {0.1f, 0.1f, 0.1f});
  }
  // The yellow disc cuts the blades back from the centre, so it must come after them and before
  // the black hub.
  canvas.FillCircle(mid, r * 0.26f, {0.98f, 0.82f, 0.1f});
  canvas.FillCircle(mid, r * 0.17f, {0.1f, 0.1f, 0.1f});
}

void DrawTab(Canvas& canvas, const Cell& c, bool active) {
  Rgba face = active ? Rgba{0.28f, 0.52f, 0.85f} : Rgba{0.22f, 0.25f, 0.3f};
  Rgba edge = active ? Rgba{0.7f, 0.85f, 1.0f} : Rgba{0.4f, 0.42f, 0.46f};
  float x0 = c.x + 1.0f, x1 = c.x + c.width - 1.0f, y0 = c.y + 1.0f, y1 = c.y + c.height - 1.0f;
  canvas.FillPolygon({{x0, y1}, {x0 + 8, y0}, {x1 - 8, y0}, {x1, y1}}, edge);
  // The face is inset by 2 pixels at the top and sides but runs down to y1 like the edge, so the
  // tab has no border line at its foot.
  canvas.FillPolygon({{x0 + 2, y1}, {x0 + 9.5f, y0 + 2}, {x1 - 9.5f, y0 + 2}, {x1 - 2, y1}}, face);
}

}  // namespace

void SpriteSheetGenerator::Generate(const nlohmann::json& params, PackContext& pack) {
  std::string series = params.value("series", std::string());
  std::string sheetName = params.value("sheet", std::string());
  int index = params.value("index", 0);
  int count = params.value("count", 0);
  bool extras = params.value("extras", false);
  const std::vector<SpriteSpec>* all = series == "zombies"    ? &SpriteSeriesLayout::Zombies()
                                       : series == "soldiers" ? &SpriteSeriesLayout::Soldiers()
                                                              : nullptr;
  // Missing keys fall back to values that fail here. Since index must be at least 1 and at most
  // count, count is at least 1 as well.
  if (!all || sheetName.empty() || index < 1 || index > count) {
    pack.errors.push_back("generator \"spriteSeries\": needs series \"zombies\" or \"soldiers\", a sheet name and 1 <= index <= count");
    return;
  }
  std::vector<SpriteSpec> specs = SpriteSeriesLayout::Slice(*all, index, count);

  std::vector<Cell> cells;
  cells.reserve(specs.size() + 4);
  for (const SpriteSpec& s : specs) {
    CellLayout l = LayoutOf(s.art);
    // The pivot is a fraction of the cell counted from the bottom, hence the flipped y. A zombie's
    // ground point (24, 40) in a 48 by 48 cell becomes (0.5, 8 / 48 = 0.167).
    cells.push_back({s.name, 0, 0, l.width, l.height, l.groundX / l.width, (l.height - l.groundY) / l.height});
  }
  if (extras) {
    cells.push_back({"Z_Nuclear", 0, 0, 64, 64});
    cells.push_back({"Z_NuclearGS", 0, 0, 64, 64});
    cells.push_back({"Z_Panel_Tab_Active", 0, 0, 96, 32});
    cells.push_back({"Z_Panel_Tab_Inactive", 0, 0, 96, 32});
  }
  int height = PlaceCells(cells);
  // With no cells the height is 0, and the canvas still gets one row.
  Canvas canvas(kAtlasWidth, std::max(1, height));

  for (size_t i = 0; i < specs.size(); ++i) {
    const SpriteSpec& s = specs[i];
    const Cell& c = cells[i];
    CellLayout l = LayoutOf(s.art);
    // Limits the drawing to its own cell, so a long weapon or limb cannot spill into the
    // neighbour.
    canvas.SetClip(c.x, c.y, c.width, c.height);
    // The origin is the ground point in sheet pixels: a zombie cell at (96, 48) gives (120, 88).
    Sketch sketch({c.x + l.groundX, c.y + l.groundY}, l.scale);
    if (s.art == SpriteArt::Zombie || s.art == SpriteArt::Human || s.art == SpriteArt::WarriorSpin)
      FigureArt::Draw(sketch, s);
    else
      MachineArt::Draw(sketch, s);
    sketch.Draw(canvas);
  }
  if (extras) {
    size_t e = specs.size();
    // The clip still covers the last sprite's cell and has to be widened before the extras are
    // drawn.
    canvas.SetClip(0, 0, canvas.width(), canvas.height());
    DrawNuclearIcon(canvas, cells[e]);
    DrawNuclearIcon(canvas, cells[e + 1]);
    // The second icon is the same drawing turned grey afterwards, within its own cell only.
    canvas.Greyscale(cells[e + 1].x, cells[e + 1].y, cells[e + 1].width, cells[e + 1].height);
    DrawTab(canvas, cells[e + 2], true);
    DrawTab(canvas, cells[e + 3], false);
  }

  engine::pack::SheetSource sheet;
  sheet.width = canvas.width();
  sheet.height = canvas.height();
  // The pixels are moved out, not copied, so the canvas size is read first and nothing may be
  // drawn after this.
  sheet.rgba = std::move(canvas.Pixels());
  sheet.sprites.reserve(cells.size());
  for (const Cell& c : cells) {
    engine::Sprite sprite;
    sprite.name = c.name;
    sprite.rect = {static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.width), static_cast<float>(c.height)};
    sprite.pivot = {c.pivotX, c.pivotY};
    sprite.pixelsPerUnit = kPixelsPerUnit;
    sheet.sprites.push_back(std::move(sprite));
  }
  pack.Add(sheetName, engine::pack::EntryKind::SpriteSheet, engine::pack::SpriteSheetCodec::Encode(sheet, 1));
}

}  // namespace packer
