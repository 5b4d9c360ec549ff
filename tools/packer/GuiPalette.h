#pragma once
// The colours of the game's windows: dark steel panels, a blue accent, and green, red and
// gold for good, bad and precious things. Icons and window pictures share them.
#include "tools/packer/Canvas.h"

namespace packer {

struct GuiPalette {
  static constexpr Rgba kPanelTop{0.17f, 0.22f, 0.3f, 0.97f};
  static constexpr Rgba kPanelBottom{0.08f, 0.11f, 0.16f, 0.97f};
  static constexpr Rgba kEdge{0.42f, 0.58f, 0.76f, 1};
  static constexpr Rgba kEdgeBright{0.72f, 0.86f, 1.0f, 1};
  static constexpr Rgba kAccent{0.2f, 0.45f, 0.78f, 1};
  static constexpr Rgba kGood{0.24f, 0.7f, 0.3f, 1};
  static constexpr Rgba kBad{0.78f, 0.2f, 0.16f, 1};
  static constexpr Rgba kGold{0.95f, 0.72f, 0.22f, 1};
  static constexpr Rgba kShadow{0, 0, 0, 0.55f};
  static constexpr Rgba kInk{0.06f, 0.07f, 0.09f, 1};
  static constexpr Rgba kWhite{1, 1, 1, 1};
  static constexpr Rgba kEnergy{1.0f, 0.85f, 0.2f, 1};
  static constexpr Rgba kMetal{0.62f, 0.76f, 0.86f, 1};
};

}  // namespace packer
