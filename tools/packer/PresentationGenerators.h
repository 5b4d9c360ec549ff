#pragma once
// The generators of the game's pictures and sounds of units and effects.
namespace packer {

class Generators;

// "spriteSeries": the zombie and soldier sprite sheets; "effectSounds": the effects' sounds.
void RegisterPresentationGenerators(Generators& generators);

}  // namespace packer
