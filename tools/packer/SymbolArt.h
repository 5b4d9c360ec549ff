#pragma once
// Small symbols drawn flat in a cell: the resource badges, the command symbols and the
// emblems of the research icons. Each is placed by its centre and a size (about its
// half width) in cell pixels.
#include "tools/packer/Painter.h"

namespace packer {

class SymbolArt {
 public:
  enum class Resource { Energy, Metal, Population, Kill };

  // A round badge filling the cell with the resource's symbol.
  static void ResourceBadge(Painter& p, Resource kind);

  static void Bolt(Painter& p, Point2 c, float r, Rgba color);
  static void Ingots(Painter& p, Point2 c, float r);
  static void Person(Painter& p, Point2 c, float r, Rgba color);
  static void Skull(Painter& p, Point2 c, float r, Rgba color);
  static void Padlock(Painter& p, Point2 c, float r);
  static void Clock(Painter& p, Point2 c, float r);
  static void Check(Painter& p, Point2 c, float r);
  static void Cross(Painter& p, Point2 c, float r);
  static void Info(Painter& p, Point2 c, float r);
  static void UpArrow(Painter& p, Point2 c, float r);
  static void Wrench(Painter& p, Point2 c, float r);
  static void WrenchMany(Painter& p, Point2 c, float r);
  static void Row(Painter& p, Point2 c, float r);
  static void Rotate(Painter& p, Point2 c, float r);
  static void Cart(Painter& p, Point2 c, float r);
  static void Menu(Painter& p, Point2 c, float r);
  // The radiation trefoil: blades in `blade` on a disc of `disc` (transparent: no disc).
  static void Trefoil(Painter& p, Point2 c, float r, Rgba blade, Rgba disc);
  static void Shield(Painter& p, Point2 c, float r, Rgba face, Rgba rim);
  static void Rifle(Painter& p, Point2 c, float r);
  static void Gear(Painter& p, Point2 c, float r, Rgba color);
  static void Blades(Painter& p, Point2 c, float r, float turn);
  static void Scales(Painter& p, Point2 c, float r);
  static void Chevrons(Painter& p, Point2 c, float r, int count, Rgba color);
};

}  // namespace packer
