/*
 * Paints small symbols from circles, boxes, lines and polygons, with most coordinates given as
 * multiples of r around the centre c and y growing downwards. Most symbols lay down a larger shape
 * in GP::kInk first and the coloured shape on top, so what shows of the lower one is the rim. The
 * order of the calls is therefore part of each drawing. Shape scales a list of unit points, and
 * Outlined adds a rim to a polygon. ResourceBadge, WrenchMany and Row are put together from other
 * symbols here.
 */
#include "tools/packer/SymbolArt.h"

#include <cmath>
#include <vector>

#include "tools/packer/GuiPalette.h"

namespace packer {
namespace {
constexpr float kPi = 3.14159265f;
using GP = GuiPalette;

// Scales a shape given in units of r around c.
std::vector<Point2> Shape(Point2 c, float r, std::initializer_list<Point2> unit) {
  std::vector<Point2> out;
  for (Point2 u : unit) out.push_back({c.x + u.x * r, c.y + u.y * r});
  return out;
}

// A dark rim under a shape so that it reads on any background.
void Outlined(Painter& p, const std::vector<Point2>& pts, Rgba color, float grow = 1.5f) {
  Point2 mid{0, 0};
  for (Point2 q : pts) mid.x += q.x, mid.y += q.y;
  mid.x /= static_cast<float>(pts.size()), mid.y /= static_cast<float>(pts.size());
  std::vector<Point2> outer;
  for (Point2 q : pts) {
    float dx = q.x - mid.x, dy = q.y - mid.y, len = std::hypot(dx, dy);
    // Each corner moves away from the mean of the corners by a fixed number of pixels, whatever
    // the symbol's size. A corner 3 right and 4 down of the mean has length 5 and with grow 1.5
    // moves by (0.9, 1.2). A corner on the mean has no direction and stays, which avoids a
    // division by zero.
    outer.push_back(len > 0 ? Point2{q.x + dx / len * grow, q.y + dy / len * grow} : q);
  }
  p.Polygon(outer, GP::kInk.WithAlpha(0.85f));
  p.Polygon(pts, color);
}
}  // namespace

void SymbolArt::ResourceBadge(Painter& p, Resource kind) {
  float w = p.Width();
  // Only the width is read, so the badge expects a square cell. A cell 32 pixels wide gives the
  // centre (16, 16) and a radius of 14.5.
  Point2 c{w / 2, w / 2};
  float r = w / 2 - 1.5f;
  Rgba ring = kind == Resource::Energy ? GP::kEnergy
              : kind == Resource::Metal ? GP::kMetal
              : kind == Resource::Population ? Rgba{0.45f, 0.85f, 0.5f}
                                            : Rgba{0.9f, 0.3f, 0.25f};
  p.Circle(c, r, GP::kInk);
  p.Circle(c, r - 1.5f, ring.Scaled(0.45f));
  // The darkest disc sits one pixel high, which leaves a thicker lighter band below it and makes
  // the badge look hollow.
  p.Circle({c.x, c.y - 1}, r - 3.5f, ring.Scaled(0.25f));
  p.Ring(c, r - 1.5f, 1.5f, ring);
  switch (kind) {
    case Resource::Energy: Bolt(p, c, r * 0.62f, GP::kEnergy); break;
    case Resource::Metal: Ingots(p, c, r * 0.6f); break;
    case Resource::Population: Person(p, c, r * 0.62f, Rgba{0.75f, 0.95f, 0.75f}); break;
    case Resource::Kill: Skull(p, c, r * 0.6f, Rgba{0.93f, 0.9f, 0.84f}); break;
  }
}

void SymbolArt::Bolt(Painter& p, Point2 c, float r, Rgba color) {
  Outlined(p, Shape(c, r, {{0.25f, -1}, {-0.55f, 0.12f}, {-0.02f, 0.12f}, {-0.3f, 1}, {0.6f, -0.2f}, {0.06f, -0.2f}, {0.4f, -1}}), color);
  // A half transparent white sliver over the upper left of the bolt serves as its shine, so it has
  // to come after the body.
  p.Polygon(Shape(c, r, {{0.22f, -0.85f}, {-0.35f, 0.02f}, {-0.2f, 0.02f}, {0.28f, -0.85f}}), Rgba{1, 1, 1, 0.5f});
}

void SymbolArt::Ingots(Painter& p, Point2 c, float r) {
  auto ingot = [&](float dx, float dy) {
    Point2 o{c.x + dx * r, c.y + dy * r};
    Outlined(p, Shape(o, r, {{-0.55f, 0.22f}, {-0.38f, -0.22f}, {0.38f, -0.22f}, {0.55f, 0.22f}}), GP::kMetal.Scaled(0.8f), 1.2f);
    p.Polygon(Shape(o, r, {{-0.36f, -0.2f}, {0.36f, -0.2f}, {0.3f, -0.05f}, {-0.3f, -0.05f}}), Rgba::Mix(GP::kMetal, {1, 1, 1, 1}, 0.5f));
  };
  // The lower two go first and the third is stacked over the gap between them. They are 0.9 r
  // apart but 1.1 r wide at the foot, so their lower corners overlap by 0.2 r.
  ingot(-0.45f, 0.5f);
  ingot(0.45f, 0.5f);
  ingot(0, 0.02f);
  p.Star({c.x + r * 0.55f, c.y - r * 0.55f}, 4, r * 0.3f, r * 0.07f, 0, Rgba{1, 1, 1, 0.9f});
}

void SymbolArt::Person(Painter& p, Point2 c, float r, Rgba color) {
  // The rims here are multiples of r, about 0.06 r around the head, and so shrink with the figure,
  // unlike the fixed pixels of Outlined. Row draws this at 0.42 of its own size.
  p.Circle({c.x, c.y - r * 0.48f}, r * 0.36f, GP::kInk);
  p.Circle({c.x, c.y - r * 0.48f}, r * 0.3f, color);
  p.RoundBox(c.x - r * 0.62f, c.y - r * 0.05f, r * 1.24f, r * 0.95f, r * 0.45f, GP::kInk);
  p.RoundBox(c.x - r * 0.55f, c.y + r * 0.02f, r * 1.1f, r * 0.85f, r * 0.4f, color);
}

void SymbolArt::Skull(Painter& p, Point2 c, float r, Rgba color) {
  // Both ink shapes come before both coloured ones. Finishing the cranium first would let the
  // jaw's ink draw a line across the face.
  p.Circle({c.x, c.y - r * 0.15f}, r * 0.8f, GP::kInk);
  p.RoundBox(c.x - r * 0.45f, c.y + r * 0.2f, r * 0.9f, r * 0.75f, r * 0.2f, GP::kInk);
  p.Circle({c.x, c.y - r * 0.15f}, r * 0.7f, color);
  p.RoundBox(c.x - r * 0.38f, c.y + r * 0.2f, r * 0.76f, r * 0.65f, r * 0.15f, color);
  p.Ellipse({c.x - r * 0.3f, c.y - r * 0.1f}, r * 0.2f, r * 0.24f, GP::kInk);
  p.Ellipse({c.x + r * 0.3f, c.y - r * 0.1f}, r * 0.2f, r * 0.24f, GP::kInk);
  p.Polygon(Shape(c, r, {{0, 0.18f}, {0.1f, 0.38f}, {-0.1f, 0.38f}}), GP::kInk);
  // The tooth gaps start at 0.6 r, just below the cranium's lower edge at 0.55 r, and keep a width
  // of 0.8 pixels at any size.
  for (float x : {-0.2f, 0.0f, 0.2f}) p.Line({c.x + x * r, c.y + r * 0.6f}, {c.x + x * r, c.y + r * 0.85f}, 0.8f, GP::kInk);
}

void SymbolArt::Padlock(Painter& p, Point2 c, float r) {
  Rgba steel{0.78f, 0.8f, 0.84f, 1};
  // The shackle is a full ring. The body is painted later and hides its lower part, so the two
  // must not change places.
  p.Ring({c.x, c.y - r * 0.25f}, r * 0.62f, r * 0.34f, GP::kInk);
  p.Ring({c.x, c.y - r * 0.25f}, r * 0.55f, r * 0.2f, steel);
  p.RoundBox(c.x - r * 0.85f, c.y - r * 0.1f, r * 1.7f, r * 1.15f, r * 0.22f, GP::kInk);
  p.RoundBox(c.x - r * 0.75f, c.y - r * 0.02f, r * 1.5f, r * 1.0f, r * 0.18f, GP::kGold, GP::kGold.Scaled(0.65f));
  p.Circle({c.x, c.y + r * 0.38f}, r * 0.16f, GP::kInk);
  p.Line({c.x, c.y + r * 0.4f}, {c.x, c.y + r * 0.68f}, r * 0.07f, GP::kInk);
}

void SymbolArt::Clock(Painter& p, Point2 c, float r) {
  p.Circle(c, r, GP::kInk);
  p.Circle(c, r * 0.88f, Rgba{0.93f, 0.93f, 0.9f});
  p.Ring(c, r * 0.88f, r * 0.12f, GP::kAccent);
  for (int i = 0; i < 12; ++i) {
    float a = static_cast<float>(i) * kPi / 6;
    // Sine for x and minus cosine for y put mark 0 at twelve o'clock and run clockwise: i = 3
    // gives (0.64 r, 0), three o'clock. Every third mark is larger.
    p.Circle({c.x + std::sin(a) * r * 0.64f, c.y - std::cos(a) * r * 0.64f}, i % 3 == 0 ? r * 0.07f : r * 0.04f, GP::kInk);
  }
  p.Line(c, {c.x, c.y - r * 0.55f}, r * 0.07f, GP::kInk);
  // The shorter hand points a little past three, at about 105° from the top. The hub is painted
  // last and covers the joint of both hands.
  p.Line(c, {c.x + r * 0.38f, c.y + r * 0.1f}, r * 0.07f, GP::kInk);
  p.Circle(c, r * 0.09f, GP::kBad);
}

void SymbolArt::Check(Painter& p, Point2 c, float r) {
  std::vector<Point2> pts = Shape(c, r, {{-0.8f, 0.0f}, {-0.3f, 0.55f}, {0.85f, -0.6f}});
  // Both ink strokes go down before the green ones, otherwise the ink of the second stroke would
  // cut through the first at the corner.
  p.Line(pts[0], pts[1], r * 0.24f, GP::kInk);
  p.Line(pts[1], pts[2], r * 0.24f, GP::kInk);
  p.Line(pts[0], pts[1], r * 0.15f, Rgba{0.55f, 1.0f, 0.5f});
  p.Line(pts[1], pts[2], r * 0.15f, Rgba{0.55f, 1.0f, 0.5f});
}

void SymbolArt::Cross(Painter& p, Point2 c, float r) {
  // Unlike in Check, each bar is finished before the next, so the second bar and its rim pass
  // visibly over the first. With s = 1 the bar falls from the upper left to the lower right, with
  // s = -1 it rises.
  for (float s : {1.0f, -1.0f}) {
    Point2 a{c.x - r * 0.6f, c.y - s * r * 0.6f}, b{c.x + r * 0.6f, c.y + s * r * 0.6f};
    p.Line(a, b, r * 0.22f, GP::kInk);
    p.Line(a, b, r * 0.13f, GP::kWhite);
  }
}

void SymbolArt::Info(Painter& p, Point2 c, float r) {
  p.Circle(c, r, GP::kInk.WithAlpha(0.7f));
  p.Circle(c, r * 0.88f, GP::kWhite);
  p.Circle({c.x, c.y - r * 0.45f}, r * 0.14f, GP::kAccent.Scaled(0.7f));
  p.RoundBox(c.x - r * 0.12f, c.y - r * 0.18f, r * 0.24f, r * 0.75f, r * 0.08f, GP::kAccent.Scaled(0.7f));
}

void SymbolArt::UpArrow(Painter& p, Point2 c, float r) {
  Outlined(p, Shape(c, r, {{0, -0.95f}, {0.8f, 0}, {0.32f, 0}, {0.32f, 0.9f}, {-0.32f, 0.9f}, {-0.32f, 0}, {-0.8f, 0}}), GP::kWhite);
}

void SymbolArt::Wrench(Painter& p, Point2 c, float r) {
  Point2 head{c.x + r * 0.45f, c.y - r * 0.45f}, tail{c.x - r * 0.65f, c.y + r * 0.65f};
  p.Line(head, tail, r * 0.24f, GP::kInk);
  p.Circle(head, r * 0.46f, GP::kInk);
  p.Line(head, tail, r * 0.15f, Rgba{0.85f, 0.87f, 0.9f});
  p.Circle(head, r * 0.37f, Rgba{0.85f, 0.87f, 0.9f});
  // The jaw is paint in the accent colour and not a hole, so it shows that colour on any
  // background. Its far edge lies about 0.51 r from the head's centre, past the ink at 0.46 r,
  // which opens the head at the upper right.
  p.Circle({head.x + r * 0.22f, head.y - r * 0.22f}, r * 0.2f, GP::kAccent.Scaled(0.8f));
}

void SymbolArt::WrenchMany(Painter& p, Point2 c, float r) {
  // The gear comes first because the wrench lies over it.
  Gear(p, {c.x - r * 0.35f, c.y + r * 0.3f}, r * 0.6f, Rgba{0.75f, 0.78f, 0.82f});
  Wrench(p, {c.x + r * 0.2f, c.y - r * 0.15f}, r * 0.85f);
}

void SymbolArt::Row(Painter& p, Point2 c, float r) {
  // The figures stand 0.62 r apart and are about 0.52 r wide with their ink, so they don't touch.
  // Their feet end near 0.38 r, above the gold line at 0.62 r.
  for (int i = -1; i <= 1; ++i) Person(p, {c.x + static_cast<float>(i) * r * 0.62f, c.y}, r * 0.42f, GP::kWhite);
  p.Line({c.x - r * 0.9f, c.y + r * 0.62f}, {c.x + r * 0.9f, c.y + r * 0.62f}, r * 0.08f, GP::kGold);
}

void SymbolArt::Rotate(Painter& p, Point2 c, float r) {
  // The ring is drawn closed. The patch that opens it is opaque accent colour, so the gap blends
  // in only on a face of that colour.
  p.Ring(c, r * 0.8f, r * 0.34f, GP::kInk);
  p.Ring(c, r * 0.74f, r * 0.2f, GP::kWhite);
  // Gap and arrow head at the top right.
  p.Polygon(Shape(c, r, {{0.05f, -1.0f}, {0.05f, -0.3f}, {0.75f, -0.3f}, {0.75f, -1.0f}}), GP::kAccent);
  // Drawn last, because the arrow head overlaps the patch and would lose its front to it.
  Outlined(p, Shape(c, r, {{0.0f, -1.05f}, {0.0f, -0.35f}, {0.45f, -0.7f}}), GP::kWhite, 1.2f);
}

void SymbolArt::Cart(Painter& p, Point2 c, float r) {
  std::vector<Point2> basket = Shape(c, r, {{-0.7f, -0.5f}, {0.85f, -0.5f}, {0.6f, 0.3f}, {-0.5f, 0.3f}});
  Outlined(p, basket, GP::kWhite);
  p.Line({c.x - r * 0.95f, c.y - r * 0.75f}, {c.x - r * 0.7f, c.y - r * 0.5f}, r * 0.09f, GP::kWhite);
  p.Circle({c.x - r * 0.35f, c.y + r * 0.6f}, r * 0.17f, GP::kWhite);
  p.Circle({c.x + r * 0.45f, c.y + r * 0.6f}, r * 0.17f, GP::kWhite);
}

void SymbolArt::Menu(Painter& p, Point2 c, float r) {
  for (float y : {-0.5f, 0.0f, 0.5f}) {
    p.RoundBox(c.x - r * 0.75f, c.y + y * r - r * 0.14f, r * 1.5f, r * 0.28f, r * 0.12f, GP::kInk);
    p.RoundBox(c.x - r * 0.7f, c.y + y * r - r * 0.1f, r * 1.4f, r * 0.2f, r * 0.1f, GP::kWhite);
  }
}

void SymbolArt::Trefoil(Painter& p, Point2 c, float r, Rgba blade, Rgba disc) {
  if (disc.a > 0) {
    p.Circle(c, r, GP::kInk);
    p.Circle(c, r * 0.92f, disc);
  }
  for (int i = 0; i < 3; ++i) {
    // Each blade is a 60° fan from the centre, and the gaps between blades are 60° too. Blade 0
    // runs from -120° to -60° and points straight up.
    float a0 = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 3 - kPi / 6;
    std::vector<Point2> pts{c};
    for (int k = 0; k <= 8; ++k) {
      float a = a0 + static_cast<float>(k) * (kPi / 3) / 8;
      pts.push_back({c.x + std::cos(a) * r * 0.8f, c.y + std::sin(a) * r * 0.8f});
    }
    p.Polygon(pts, blade);
  }
  Rgba gap = disc.a > 0 ? disc : Rgba{0, 0, 0, 0};
  // The ring between hub and blades is made by painting the disc colour over the inner blades.
  // Without a disc there is no colour for it, so the hub simply merges with the blades.
  if (gap.a > 0) p.Circle(c, r * 0.27f, gap);
  p.Circle(c, r * 0.17f, blade);
}

void SymbolArt::Shield(Painter& p, Point2 c, float r, Rgba face, Rgba rim) {
  // Gives the outline at k times the size, so that rim and face keep the same form; at 0.8 the rim
  // is what lies outside the face.
  auto shape = [&](float k) {
    return Shape(c, r * k, {{-0.8f, -0.85f}, {0, -1.0f}, {0.8f, -0.85f}, {0.8f, -0.1f}, {0.5f, 0.55f}, {0, 1.0f}, {-0.5f, 0.55f}, {-0.8f, -0.1f}});
  };
  Outlined(p, shape(1.0f), rim);
  p.Polygon(shape(0.8f), face);
  // These are the left half of the same points at the same 0.8, so the light half matches the face
  // exactly. A change to the outline has to be made in both lists.
  p.Polygon(Shape(c, r * 0.8f, {{-0.8f, -0.85f}, {0, -1.0f}, {0, 1.0f}, {-0.5f, 0.55f}, {-0.8f, -0.1f}}), Rgba{1, 1, 1, 0.15f});
}

void SymbolArt::Rifle(Painter& p, Point2 c, float r) {
  Rgba metal{0.3f, 0.32f, 0.36f, 1}, wood{0.55f, 0.36f, 0.2f, 1};
  auto at = [&](float x, float y) { return Point2{c.x + x * r, c.y + y * r}; };
  p.Line(at(-0.95f, 0.2f), at(0.95f, -0.35f), r * 0.14f, GP::kInk);
  p.Line(at(-0.95f, 0.2f), at(0.95f, -0.35f), r * 0.08f, metal);
  // Stock and magazine are painted over the long barrel line and hide parts of it; they have no
  // ink rim of their own.
  p.Polygon({at(-1.0f, 0.15f), at(-0.35f, -0.05f), at(-0.3f, 0.2f), at(-0.9f, 0.5f)}, wood);
  p.Polygon({at(-0.1f, 0.0f), at(0.1f, -0.06f), at(0.16f, 0.4f), at(0.0f, 0.42f)}, metal);
  p.Line(at(0.2f, -0.25f), at(0.55f, -0.35f), r * 0.07f, metal.Scaled(0.6f));
}

void SymbolArt::Gear(Painter& p, Point2 c, float r, Rgba color) {
  // The ink star is larger by 0.1 r at the tips and 0.08 r in the notches, which leaves a rim all
  // round the teeth.
  p.Star(c, 8, r * 1.05f, r * 0.78f, 0, GP::kInk);
  p.Star(c, 8, r * 0.95f, r * 0.7f, 0, color);
  p.Circle(c, r * 0.62f, color);
  p.Circle(c, r * 0.28f, GP::kInk);
}

void SymbolArt::Blades(Painter& p, Point2 c, float r, float turn) {
  for (int i = 0; i < 4; ++i) {
    float a = turn + static_cast<float>(i) * kPi / 2;
    std::vector<Point2> blade;
    // The leading edge runs outwards from 0.25 r to r while turning by 1.1 radians, about 63°.
    // Angles start at the top and go clockwise, and `turn` is in radians.
    for (int k = 0; k <= 6; ++k) {
      float t = static_cast<float>(k) / 6;
      float aa = a + t * 1.1f;
      blade.push_back({c.x + std::sin(aa) * r * (0.25f + 0.75f * t), c.y - std::cos(aa) * r * (0.25f + 0.75f * t)});
    }
    // The trailing edge runs back inwards so that the polygon closes without crossing itself. It
    // lags by 0.35 radians at the root and by nothing at the tip, where the blade is left with a
    // width of r - 0.8 r = 0.2 r.
    for (int k = 6; k >= 0; --k) {
      float t = static_cast<float>(k) / 6;
      float aa = a + t * 1.1f - 0.35f * (1 - t);
      blade.push_back({c.x + std::sin(aa) * r * (0.2f + 0.6f * t), c.y - std::cos(aa) * r * (0.2f + 0.6f * t)});
    }
    Outlined(p, blade, Rgba{0.88f, 0.92f, 1.0f}, 1.2f);
  }
  // The hub covers the blade roots, which begin between 0.2 r and 0.25 r, so it has to come last.
  p.Circle(c, r * 0.24f, GP::kInk);
  p.Circle(c, r * 0.17f, GP::kGold);
}

void SymbolArt::Scales(Painter& p, Point2 c, float r) {
  Rgba green{0.3f, 0.65f, 0.3f, 1};
  for (int row = 0; row < 4; ++row)
    for (int col = -2; col <= 2; ++col) {
      // Odd rows are shifted by half a scale, as in roof tiles.
      float x = c.x + (static_cast<float>(col) + (row % 2 ? 0.5f : 0)) * r * 0.42f;
      float y = c.y + (static_cast<float>(row) - 1.5f) * r * 0.36f;
      // Drops the scale that the shift pushes out on the right: column 2 of an odd row sits at 2.5
      // * 0.42 = 1.05 r. In an even row it sits at 0.84 r and stays, so rows alternate between
      // five and four scales and remain symmetrical.
      if (std::fabs(x - c.x) > r * 0.85f) continue;
      p.Ellipse({x, y}, r * 0.24f, r * 0.22f, GP::kInk);
      // Rows are painted from the top down, each over the one above. The share of the light colour
      // falls from 0.36 in the top row to 0 in the bottom one.
      p.Ellipse({x, y - r * 0.02f}, r * 0.2f, r * 0.18f, Rgba::Mix(green, {0.9f, 1, 0.6f, 1}, static_cast<float>(3 - row) * 0.12f));
    }
}

void SymbolArt::Chevrons(Painter& p, Point2 c, float r, int count, Rgba color) {
  for (int i = 0; i < count; ++i) {
    // The stack grows upwards from c instead of being centred on it, and more than three chevrons
    // move closer together: three reach 1.1 r above c, four reach 1.26 r. A count of 0 draws
    // nothing.
    float y = c.y - static_cast<float>(i) * r * (count > 3 ? 0.42f : 0.55f);
    Point2 a{c.x - r, y}, m{c.x, y + r * 0.6f}, b{c.x + r, y};
    p.Line(a, m, r * 0.28f, GP::kInk);
    p.Line(m, b, r * 0.28f, GP::kInk);
    p.Line(a, m, r * 0.16f, color);
    p.Line(m, b, r * 0.16f, color);
  }
}

}  // namespace packer
