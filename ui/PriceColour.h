#pragma once
// How a price says whether the player can pay it: white while they can, red while not. With
// the colour-blind palette a price that cannot be paid also changes its shape (slanted, with
// a heavy outline), so the two never differ by colour alone.
namespace engine {
class Text;
}

class PriceColour {
 public:
  static void Paint(engine::Text* price, bool affordable);
};
