#pragma once
// {"generator": "music"} adds the two music loops of the "sounds" pack as 16-bit stereo
// WAV at 22050 Hz: "Calm", the peaceful loop (72 beats a minute, D major, soft pads, a
// plucked arpeggio and bells), and "Battle", the battle loop (140 a minute, D minor, drums,
// a driving bass, stabs and a lead). Every note is written around a ring the length of the
// loop, so tails that run past the end sound again at its start and the loop has no seam.
#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

class MusicGenerator {
 public:
  static void Generate(const nlohmann::json& params, PackContext& pack);
};

}  // namespace packer
