/*
 * Paints the window and world marker pictures and packs them as one sprite sheet. Pictures builds
 * a list of entries, each a name, a pixel size and a drawing function, and Generate hands that
 * list to PaintSheet and adds the result to the pack. Most drawing functions read their size from
 * the painter, so one function can serve several entries, while some inline ones use fixed
 * coordinates that must match their entry's size. Each works from back to front: shadow or
 * outline, then face, then highlights and symbols.
 */
#include "tools/packer/GuiArtGenerator.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/packer/AtlasSheet.h"
#include "tools/packer/GuiPalette.h"
#include "tools/packer/Painter.h"
#include "tools/packer/SymbolArt.h"

namespace packer {
namespace {

constexpr float kPi = 3.14159265f;


// A framed steel panel; sliced by its border, so the corners carry the detail.
void DrawPanel(Painter& p, Rgba top, Rgba bottom, Rgba edge, bool rivets) {
  // The nested shapes keep their corners roughly concentric by losing radius as they are inset: 10
  // at the edge, 9 one pixel in, 7 four pixels in.
  float w = p.Width(), h = p.Height();
  p.RoundBox(0, 0, w, h, 10, GuiPalette::kShadow);
  p.RoundBox(1, 1, w - 2, h - 2, 9, top, bottom);
  p.RoundFrame(1, 1, w - 2, h - 2, 9, 2, edge);
  p.RoundFrame(4, 4, w - 8, h - 8, 7, 1, edge.WithAlpha(0.35f));
  // A faint sheen along the top edge.
  p.RoundBox(6, 4, w - 12, 3, 1.5f, Rgba{1, 1, 1, 0.12f});
  if (!rivets) return;
  // A rivet centred 8 pixels in with radius 2.2 reaches 10.2 pixels from the edge. A slice border
  // narrower than that would put part of the rivet in the stretched area.
  for (Point2 c : {Point2{8, 8}, Point2{w - 8, 8}, Point2{8, h - 8}, Point2{w - 8, h - 8}}) {
    p.Circle(c, 2.2f, edge.Scaled(0.5f));
    // The bright dot is shifted half a pixel up and left, so the dark disc shows mostly at the
    // lower right.
    p.Circle({c.x - 0.5f, c.y - 0.5f}, 1.2f, edge);
  }
}

void DrawButton(Painter& p, Rgba face, bool pressed) {
  float w = p.Width(), h = p.Height();
  // Pressing moves the face down 2 pixels over a shadow that stays put. On a 40 pixel button the
  // face ends at 37 when raised and at 39 when pressed, so the visible shadow shrinks from 3
  // pixels to 1.
  float sink = pressed ? 2.0f : 0.0f;
  p.RoundBox(0, 2, w, h - 2, 8, GuiPalette::kShadow);
  // A raised button is lighter at the top than at the bottom, and a pressed one is the reverse.
  // Mixing a quarter of white into kAccent, for example, lifts its red from 0.2 to 0.4.
  Rgba top = pressed ? face.Scaled(0.7f) : Rgba::Mix(face, {1, 1, 1, 1}, 0.25f);
  Rgba bottom = pressed ? face.Scaled(0.9f) : face.Scaled(0.7f);
  p.RoundBox(1, 1 + sink, w - 2, h - 4, 7, top, bottom);
  p.RoundFrame(1, 1 + sink, w - 2, h - 4, 7, 1.5f, Rgba::Mix(face, {1, 1, 1, 1}, 0.55f));
  if (!pressed) p.RoundBox(5, 3, w - 10, (h - 4) * 0.38f, 4, Rgba{1, 1, 1, 0.16f});
}

void DrawTab(Painter& p, bool active) {
  float w = p.Width(), h = p.Height();
  Rgba face = active ? GuiPalette::kAccent : GuiPalette::kPanelBottom;
  Rgba edge = active ? GuiPalette::kEdgeBright : GuiPalette::kEdge.Scaled(0.7f);
  p.Polygon({{0, h}, {8, 0}, {w - 8, 0}, {w, h}}, edge);
  // The face is inset at the sides and top but runs down to h like the edge shape beneath it, so
  // the tab has no line along its bottom and can join what lies below.
  p.Polygon({{2.5f, h}, {9.5f, 2}, {w - 9.5f, 2}, {w - 2.5f, h}}, face);
  if (active) p.Polygon({{10, 3}, {w - 10, 3}, {w - 11, 9}, {11, 9}}, Rgba{1, 1, 1, 0.18f});
}

void DrawLockOverlay(Painter& p) {
  float w = p.Width(), h = p.Height();
  p.RoundBox(0, 0, w, h, 8, Rgba{0.02f, 0.03f, 0.05f, 0.62f});
  // Warning stripes along the bottom.
  for (float x = -h; x < w; x += 12)
    p.Polygon({{x, h}, {x + 6, h}, {x + 14, h - 8}, {x + 8, h - 8}}, Rgba{0.9f, 0.7f, 0.15f, 0.55f});
  SymbolArt::Padlock(p, {w / 2, h / 2 - 2}, w * 0.3f);
}

void DrawHpPiece(Painter& p, Rgba fill) {
  float w = p.Width(), h = p.Height();
  // A radius of half the height gives fully round ends at any size, 5 for the 64x10 pieces and 10
  // for the 128x20 ones. Mixing toward opaque white also raises alpha, so a fill at 0.7 has 0.79
  // at the top.
  p.RoundBox(0, 0, w, h, h / 2, Rgba::Mix(fill, {1, 1, 1, 1}, 0.3f), fill.Scaled(0.7f));
  p.RoundBox(2, 1, w - 4, h * 0.3f, h * 0.15f, Rgba{1, 1, 1, 0.25f});
}

void DrawBarBack(Painter& p) {
  float w = p.Width(), h = p.Height();
  p.RoundBox(0, 0, w, h, h / 2, Rgba{0, 0, 0, 0.85f});
  // One pixel in, the radius is one less as well, which keeps the dark rim even around the ends.
  p.RoundBox(1, 1, w - 2, h - 2, h / 2 - 1, Rgba{0.07f, 0.08f, 0.1f, 0.95f}, Rgba{0.14f, 0.16f, 0.2f, 0.95f});
}

void DrawBarFrame(Painter& p) {
  float w = p.Width(), h = p.Height();
  // Only the rim is painted, so a bar drawn underneath stays visible.
  p.RoundFrame(0, 0, w, h, h / 2, 1.2f, Rgba{0, 0, 0, 0.9f});
}

// A footprint cell: one tile, outlined, tiled over the footprint by the grid's material.
void DrawGridCell(Painter& p, Rgba color) {
  float w = p.Width(), h = p.Height();
  // WithAlpha replaces the alpha of the colour passed in, so only its red, green and blue matter
  // here. The strong frame starts one pixel in, leaving a faint 2 pixel seam between neighbouring
  // cells.
  p.RoundBox(0, 0, w, h, 3, color.WithAlpha(0.28f));
  p.RoundFrame(1, 1, w - 2, h - 2, 4, 3, color.WithAlpha(0.95f));
  p.RoundFrame(5, 5, w - 10, h - 10, 2, 1, color.WithAlpha(0.35f));
}

void DrawArrow(Painter& p) {
  float w = p.Width(), h = p.Height();
  // The points run clockwise from the tip, and the shape is concave where the head meets the
  // shaft.
  std::vector<Point2> arrow{{w / 2, 3}, {w - 6, h * 0.5f}, {w * 0.66f, h * 0.5f}, {w * 0.66f, h - 4},
                            {w * 0.34f, h - 4}, {w * 0.34f, h * 0.5f}, {6, h * 0.5f}};
  std::vector<Point2> outline;
  // The outline is the same shape enlarged about the picture's centre. At 64 pixels the tip moves
  // from y = 3 to about 1.3, still inside the picture.
  for (Point2 q : arrow) outline.push_back({w / 2 + (q.x - w / 2) * 1.08f, h / 2 + (q.y - h / 2) * 1.06f});
  p.Polygon(outline, Rgba{0.02f, 0.15f, 0.04f, 0.9f});
  p.Polygon(arrow, GuiPalette::kGood);
  p.Polygon({{w / 2, 8}, {w * 0.62f, h * 0.36f}, {w * 0.38f, h * 0.36f}}, Rgba{1, 1, 1, 0.3f});
}

// An alert arrow at the screen's edge, pointing toward an attack out of sight: direction in
// eighths of a turn counter-clockwise from east (the picture's y runs down).
void DrawAlertArrow(Painter& p, int direction) {
  float w = p.Width(), h = p.Height();
  Point2 c{w / 2, h / 2};
  // The factor is a quarter of pi, an eighth of a turn. Direction 2 gives a quarter turn, and the
  // minus sign in the helper below makes that point up.
  float a = static_cast<float>(direction) * 0.78539816f;
  auto at = [&](float angle, float r) { return Point2{c.x + r * std::cos(angle), c.y - r * std::sin(angle)}; };
  // Tip, wing, tail notch, other wing. The wings sit 2.3 radians from the tip and reach about 0.28
  // of the width behind the centre, while the notch is only 0.1 behind it, which gives the back
  // its hollow shape.
  std::vector<Point2> head{at(a, w * 0.47f), at(a + 2.3f, w * 0.42f), at(a + 3.1415927f, w * 0.1f), at(a - 2.3f, w * 0.42f)};
  std::vector<Point2> outline;
  for (Point2 q : head) outline.push_back({c.x + (q.x - c.x) * 1.14f, c.y + (q.y - c.y) * 1.14f});
  p.Polygon(outline, Rgba{0.12f, 0.01f, 0.01f, 0.92f});
  p.Polygon(head, Rgba{0.95f, 0.22f, 0.16f, 1});
  p.Circle(at(a + 3.1415927f, w * 0.02f), w * 0.07f, Rgba{1, 0.92f, 0.85f, 1});
}

// A range circle lying on the ground: a bright rim, tick marks and a faint fill.
void DrawRangeCircle(Painter& p, Rgba color, int ticks) {
  float w = p.Width();
  // The width is used for both axes, so the picture has to be square.
  Point2 c{w / 2, w / 2};
  float r = w / 2 - 2;
  p.Glow(c, r, color.WithAlpha(0.18f), 0.35f);
  p.Ring(c, r, 5, color.WithAlpha(0.95f));
  p.Ring(c, r - 8, 1.5f, color.WithAlpha(0.4f));
  for (int i = 0; i < ticks; ++i) {
    // Ticks start at the top and go clockwise: 24 of them are 15 degrees apart, 12 are 30. With
    // zero ticks the loop body never runs, so nothing is divided by zero.
    float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(ticks);
    Point2 in{c.x + std::sin(a) * (r - 16), c.y - std::cos(a) * (r - 16)};
    Point2 out{c.x + std::sin(a) * (r - 6), c.y - std::cos(a) * (r - 6)};
    p.Line(in, out, 1.6f, color.WithAlpha(0.8f));
  }
}

void DrawNuclearAim(Painter& p) {
  float w = p.Width();
  Point2 c{w / 2, w / 2};
  float r = w / 2 - 3;
  Rgba red{1.0f, 0.18f, 0.12f, 1};
  p.Glow(c, r, red.WithAlpha(0.3f), 0.6f);
  p.Ring(c, r, 6, red);
  p.Ring(c, r * 0.62f, 3, red.WithAlpha(0.85f));
  p.Ring(c, r * 0.2f, 3, red);
  for (int i = 0; i < 4; ++i) {
    float a = static_cast<float>(i) * kPi / 2;
    // Unit vector pointing up, right, down and left in turn.
    Point2 dir{std::sin(a), -std::cos(a)};
    // The line starts at 0.26 of the radius, outside the small ring at 0.2, which keeps the middle
    // free for the symbol.
    p.Line({c.x + dir.x * r * 0.26f, c.y + dir.y * r * 0.26f}, {c.x + dir.x * (r + 1), c.y + dir.y * (r + 1)}, 2.5f, red);
    // Arrow heads on the outer ring pointing in.
    Point2 tip{c.x + dir.x * (r * 0.72f), c.y + dir.y * (r * 0.72f)};
    // The direction turned by a quarter, used to spread the arrow's base 9 pixels to either side.
    // The base lies 16 pixels further out than the tip, so the head points to the centre.
    Point2 side{-dir.y, dir.x};
    p.Polygon({tip, {tip.x + dir.x * 16 + side.x * 9, tip.y + dir.y * 16 + side.y * 9},
               {tip.x + dir.x * 16 - side.x * 9, tip.y + dir.y * 16 - side.y * 9}},
              red);
  }
  SymbolArt::Trefoil(p, c, r * 0.14f, Rgba{1, 0.85f, 0.2f, 0.9f}, Rgba{0, 0, 0, 0});
}

// The minimap's field: the square grid seen corner-on, as the camera looks at it.
void DrawMinimapField(Painter& p) {
  float w = p.Width(), h = p.Height();
  p.Polygon({{w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}}, Rgba{0.62f, 0.7f, 0.52f, 0.9f});
  p.Polygon({{w / 2, 2}, {w - 2, h / 2}, {w / 2, h - 2}, {2, h / 2}}, Rgba{0.2f, 0.3f, 0.16f, 0.95f});
  // Each diamond covers the middle of the one before, leaving a light rim and a darker band around
  // the ground.
  p.Polygon({{w / 2, 5}, {w - 5, h / 2}, {w / 2, h - 5}, {5, h / 2}}, Rgba{0.25f, 0.36f, 0.2f, 0.95f});
  // The rings around the centre the zombies march through.
  for (float k : {0.25f, 0.5f})
    p.Polygon({{w / 2, h / 2 - h / 2 * k}, {w / 2 + w / 2 * k, h / 2}, {w / 2, h / 2 + h / 2 * k}, {w / 2 - w / 2 * k, h / 2}},
              Rgba{0.3f, 0.42f, 0.24f, 0.9f - k});
}

void DrawCommand(Painter& p, const std::function<void(Painter&, Point2, float)>& symbol, Rgba face) {
  float w = p.Width(), h = p.Height();
  DrawButton(p, face, false);
  // The raised face spans y = 1 to h - 3, so its middle is h / 2 - 1, and the symbol is centred
  // there rather than on the picture.
  symbol(p, {w / 2, h / 2 - 1}, w * 0.32f);
}

std::vector<Picture> Pictures() {
  using GP = GuiPalette;
  // The first value is the name the picture goes by in the sheet, so renaming an entry affects
  // whatever refers to it. Width and height are in pixels.
  std::vector<Picture> list = {
      {"Panel", 96, 96, [](Painter& p) { DrawPanel(p, GP::kPanelTop, GP::kPanelBottom, GP::kEdge, true); }},
      {"Panel_Inner", 64, 64,
       [](Painter& p) { DrawPanel(p, GP::kPanelBottom.Scaled(0.7f), GP::kPanelBottom.Scaled(0.9f), GP::kEdge.Scaled(0.6f), false); }},
      {"Panel_Title", 192, 40,
       [](Painter& p) { DrawPanel(p, Rgba::Mix(GP::kAccent, {1, 1, 1, 1}, 0.1f), GP::kAccent.Scaled(0.6f), GP::kEdgeBright, false); }},
      {"Panel_Item", 96, 48, [](Painter& p) { DrawPanel(p, GP::kPanelTop.Scaled(1.2f), GP::kPanelTop, GP::kEdge.Scaled(0.8f), false); }},
      {"Button", 96, 40, [](Painter& p) { DrawButton(p, GP::kAccent, false); }},
      {"Button_Pressed", 96, 40, [](Painter& p) { DrawButton(p, GP::kAccent, true); }},
      {"Button_Disabled", 96, 40, [](Painter& p) { DrawButton(p, Rgba{0.35f, 0.37f, 0.4f}, false); }},
      {"Button_Green", 96, 40, [](Painter& p) { DrawButton(p, GP::kGood, false); }},
      {"Button_Green_Pressed", 96, 40, [](Painter& p) { DrawButton(p, GP::kGood, true); }},
      {"Button_Red", 96, 40, [](Painter& p) { DrawButton(p, GP::kBad, false); }},
      {"Button_Red_Pressed", 96, 40, [](Painter& p) { DrawButton(p, GP::kBad, true); }},
      {"Button_Gold", 96, 40, [](Painter& p) { DrawButton(p, GP::kGold, false); }},
      {"Button_Gold_Pressed", 96, 40, [](Painter& p) { DrawButton(p, GP::kGold, true); }},
      {"Button_Close", 40, 40,
       [](Painter& p) {
         // Coordinates are fixed for a 40x40 picture. The cross is centred on (20, 19), the same
         // point as the brightest disc.
         p.Circle({20, 21}, 18, GP::kShadow);
         p.Circle({20, 20}, 17, GP::kBad.Scaled(0.8f));
         p.Circle({20, 19}, 14.5f, GP::kBad);
         p.Line({13, 12}, {27, 26}, 2.6f, Rgba{1, 1, 1});
         p.Line({27, 12}, {13, 26}, 2.6f, Rgba{1, 1, 1});
       }},
      {"Tab_Active", 96, 32, [](Painter& p) { DrawTab(p, true); }},
      {"Tab_Inactive", 96, 32, [](Painter& p) { DrawTab(p, false); }},
      {"Lock", 48, 48, [](Painter& p) { SymbolArt::Padlock(p, {24, 24}, 17); }},
      {"Lock_Overlay", 96, 96, DrawLockOverlay},
      {"Icon_Energy", 48, 48, [](Painter& p) { SymbolArt::ResourceBadge(p, SymbolArt::Resource::Energy); }},
      {"Icon_Metal", 48, 48, [](Painter& p) { SymbolArt::ResourceBadge(p, SymbolArt::Resource::Metal); }},
      {"Icon_Population", 48, 48, [](Painter& p) { SymbolArt::ResourceBadge(p, SymbolArt::Resource::Population); }},
      {"Icon_Kill", 48, 48, [](Painter& p) { SymbolArt::ResourceBadge(p, SymbolArt::Resource::Kill); }},
      {"Icon_Time", 48, 48, [](Painter& p) { SymbolArt::Clock(p, {24, 24}, 19); }},
      {"HPBar_Back", 64, 10, DrawBarBack},
      {"HPBar_Green", 64, 10, [](Painter& p) { DrawHpPiece(p, Rgba{0.25f, 0.85f, 0.3f}); }},
      {"HPBar_Yellow", 64, 10, [](Painter& p) { DrawHpPiece(p, Rgba{0.95f, 0.8f, 0.2f}); }},
      {"HPBar_Red", 64, 10, [](Painter& p) { DrawHpPiece(p, Rgba{0.9f, 0.22f, 0.18f}); }},
      {"HPBar_Frame", 64, 10, DrawBarFrame},
      {"Bar_Back", 128, 20, DrawBarBack},
      {"Bar_Fill", 128, 20, [](Painter& p) { DrawHpPiece(p, GP::kAccent); }},
      {"Bar_FillUp", 128, 20, [](Painter& p) { DrawHpPiece(p, GP::kGood.WithAlpha(0.7f)); }},
      {"Bar_Frame", 128, 20, DrawBarFrame},
      {"Slot", 72, 72,
       [](Painter& p) {
         // Written for 72x72, so a change to the entry's size needs new numbers here.
         p.RoundBox(0, 0, 72, 72, 10, GP::kShadow);
         p.RoundBox(2, 2, 68, 68, 9, GP::kPanelBottom.Scaled(0.6f), GP::kPanelTop.Scaled(0.8f));
         p.RoundFrame(2, 2, 68, 68, 9, 2, GP::kEdge);
       }},
      {"Slot_Selected", 72, 72,
       [](Painter& p) {
         // Two frames and no fill, so a slot and its contents show through when this is laid over
         // them.
         p.RoundFrame(0, 0, 72, 72, 11, 4, GP::kGold);
         p.RoundFrame(4, 4, 64, 64, 8, 1.5f, GP::kGold.WithAlpha(0.5f));
       }},
      {"Check", 40, 40, [](Painter& p) { SymbolArt::Check(p, {20, 20}, 16); }},
      {"Level_Pip", 16, 16, [](Painter& p) { p.Star({8, 8.5f}, 5, 7.5f, 3.2f, 0, GP::kGold); }},
      {"Highlight", 64, 32, [](Painter& p) { p.RoundBox(0, 0, 64, 32, 6, Rgba{1, 1, 1, 1}); }},
      {"InputField", 96, 32,
       [](Painter& p) {
         p.RoundBox(0, 0, 96, 32, 6, Rgba{0, 0, 0, 0.8f});
         // Darker at the top than at the bottom, like a pressed button, which makes the field look
         // sunken.
         p.RoundBox(1, 1, 94, 30, 5, Rgba{0.05f, 0.06f, 0.08f}, Rgba{0.1f, 0.12f, 0.15f});
         p.RoundFrame(1, 1, 94, 30, 5, 1, GP::kEdge.WithAlpha(0.7f));
       }},
      {"ScrollBar", 16, 64, [](Painter& p) { p.RoundBox(3, 0, 10, 64, 5, Rgba{0, 0, 0, 0.5f}); }},
      {"ScrollHandle", 16, 64, [](Painter& p) { p.RoundBox(3, 1, 10, 62, 5, GP::kEdge, GP::kAccent); }},
      {"Grid", 64, 64, [](Painter& p) { DrawGridCell(p, GP::kGood); }},
      {"Grid_Red", 64, 64, [](Painter& p) { DrawGridCell(p, GP::kBad); }},
      {"Arrow", 64, 64, DrawArrow},
      {"Circle1", 256, 256, [](Painter& p) { DrawRangeCircle(p, Rgba{1.0f, 0.45f, 0.2f}, 24); }},
      {"Circle2", 256, 256, [](Painter& p) { DrawRangeCircle(p, Rgba{0.35f, 0.75f, 1.0f}, 12); }},
      {"NuclearAim", 256, 256, DrawNuclearAim},
      {"Minimap_Field", 128, 128, DrawMinimapField},
  };
  // A command button is a symbol on a coloured face. The symbol receives the painter, a centre and
  // a radius; one that needs more, such as the trefoil with its two colours, is wrapped in a
  // lambda that supplies the rest.
  struct Command {
    const char* name;
    std::function<void(Painter&, Point2, float)> symbol;
    Rgba face;
  };
  const std::vector<Command> commands = {
      {"Cmd_Info", SymbolArt::Info, GP::kAccent},
      {"Cmd_Upgrade", SymbolArt::UpArrow, GP::kGood},
      {"Cmd_Repair", SymbolArt::Wrench, GP::kAccent},
      {"Cmd_RepairAll", SymbolArt::WrenchMany, GP::kAccent},
      {"Cmd_Row", SymbolArt::Row, GP::kAccent},
      {"Cmd_Rotation", SymbolArt::Rotate, GP::kAccent},
      {"Cmd_Confirm", [](Painter& p, Point2 c, float r) { SymbolArt::Check(p, c, r); }, GP::kGood},
      {"Cmd_Cancel", SymbolArt::Cross, GP::kBad},
      {"Cmd_Shop", SymbolArt::Cart, GP::kGold},
      {"Cmd_Menu", SymbolArt::Menu, GP::kAccent},
      {"Cmd_Nuclear", [](Painter& p, Point2 c, float r) { SymbolArt::Trefoil(p, c, r, Rgba{0.1f, 0.1f, 0.1f}, Rgba{0.98f, 0.82f, 0.1f}); },
       Rgba{0.55f, 0.5f, 0.2f}},
  };
  // The command is captured by value because the drawing function runs after this function has
  // returned, when the local list is gone. A reference would dangle.
  for (const Command& c : commands)
    list.push_back({c.name, 56, 56, [c](Painter& p) { DrawCommand(p, c.symbol, c.face); }});
  // The number in the name is the direction passed to DrawAlertArrow, so Alert_Arrow0 points east
  // and Alert_Arrow2 up.
  for (int d = 0; d < 8; ++d)
    list.push_back({"Alert_Arrow" + std::to_string(d), 56, 56, [d](Painter& p) { DrawAlertArrow(p, d); }});
  return list;
}

}  // namespace

void GuiArtGenerator::Generate(const nlohmann::json& params, PackContext& pack) {
  // Without a "sheet" parameter the sheet is called "GUI".
  std::string sheetName = params.value("sheet", std::string("GUI"));
  pack.Add(sheetName, engine::pack::EntryKind::SpriteSheet, PaintSheet(Pictures()));
}

}  // namespace packer
