#pragma once
// {"generator": "effectArt", "sheet": "Effects"} draws the pictures of the effects pack:
// muzzle flashes, hit sparks per material, explosion and smoke frames, projectiles, the
// laser beam and its glow, the nuclear blast frames and the blade storm. Frames of one
// effect are numbered from 0 ("Explosion_0" … "Explosion_15"); names in
// packs/gui/PICTURES.md.
#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

class EffectArtGenerator {
 public:
  static void Generate(const nlohmann::json& params, PackContext& pack);
};

}  // namespace packer
