#pragma once
// {"generator": "spriteSeries", "series": "zombies" | "soldiers", "sheet": "Zombie5",
//  "index": 5, "count": 33, "extras": false}
// draws sheet `index` of `count` of a sprite series (its share of the series, in order) and
// adds it to the pack under `sheet`. "extras": true appends the nuclear icon and the panel
// tab pictures after the series' sprites (the last soldier sheet holds them).
#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

class SpriteSheetGenerator {
 public:
  static void Generate(const nlohmann::json& params, PackContext& pack);
};

}  // namespace packer
