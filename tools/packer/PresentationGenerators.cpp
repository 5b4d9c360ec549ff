#include "tools/packer/PresentationGenerators.h"

#include "tools/packer/Generators.h"
#include "tools/packer/SpriteSheetGenerator.h"

namespace packer {

void RegisterPresentationGenerators(Generators& generators) {
  generators.Register("spriteSeries", SpriteSheetGenerator::Generate);
}

}  // namespace packer
