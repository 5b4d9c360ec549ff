/*
 * Ties two generator names to their functions, so that a "generate" entry in a pack.json can call
 * them by name.
 */
#include "tools/packer/PresentationGenerators.h"

#include "tools/packer/Generators.h"
#include "tools/packer/SoundClipGenerator.h"
#include "tools/packer/SpriteSheetGenerator.h"

namespace packer {

void RegisterPresentationGenerators(Generators& generators) {
  generators.Register("spriteSeries", SpriteSheetGenerator::Generate);
  generators.Register("effectSounds", SoundClipGenerator::Generate);
}

}  // namespace packer
