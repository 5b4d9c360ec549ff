#pragma once
// Draws the player's machines: the goliath walker, the tank, the drone, the battleship and
// the three turrets, turned to the sprite's heading, with gun flashes on attack frames.
#include "tools/packer/Sketch.h"
#include "tools/packer/SpriteSeriesLayout.h"

namespace packer {

class MachineArt {
 public:
  static void Draw(Sketch& sketch, const SpriteSpec& spec);
};

}  // namespace packer
