#pragma once
// {"generator": "effectSounds"} adds the sound clips of the 17 effect sound slots,
// "Sfx_Rifle" … "Sfx_Missile", as 16-bit mono WAV, synthesised from noise and tones.
#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

class SoundClipGenerator {
 public:
  static void Generate(const nlohmann::json& params, PackContext& pack);
};

}  // namespace packer
