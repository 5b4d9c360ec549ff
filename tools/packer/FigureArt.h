#pragma once
// Draws the people of the game, soldiers and zombies, as small posed figures: body, head,
// limbs and weapon posed per animation frame and turned to the sprite's heading, a colour
// per kind, muzzle flashes on attack frames and a fall on death frames.
#include "tools/packer/Sketch.h"
#include "tools/packer/SpriteSeriesLayout.h"

namespace packer {

class FigureArt {
 public:
  // The figure of spec, standing on the sketch's ground point; height in sketch units is 1.
  static void Draw(Sketch& sketch, const SpriteSpec& spec);
};

}  // namespace packer
