#pragma once
// {"generator": "noticeSounds"} adds the sounds of the game's notices as 16-bit mono WAV:
// "Sfx_WaveStart" (a low horn rising twice), "Sfx_WaveEnd" (three bright bells going up),
// "Sfx_Alert" (two short beeps) and "Sfx_AlertLoud" (a siren sweeping up and down twice).
#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

class NoticeSoundGenerator {
 public:
  static void Generate(const nlohmann::json& params, PackContext& pack);
};

}  // namespace packer
