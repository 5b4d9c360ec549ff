/*
 * Keeps the quality choices in variables shared by the whole program; low effects hides the shadow
 * quality on reading and leaves the stored value alone.
 */
#include "engine/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {
// What a first launch gets: hard shadows, smooth textures.
int shadowQuality = 1;
bool smoothTextures = true;
bool lowEffectsOn = false;
}  // namespace

int QualitySettings::shadows() { return shadowQuality; }
void QualitySettings::SetShadows(int quality) { shadowQuality = std::clamp(quality, 0, 2); }
bool QualitySettings::anisotropicFiltering() { return smoothTextures; }
void QualitySettings::SetAnisotropicFiltering(bool on) { smoothTextures = on; }
bool QualitySettings::lowEffects() { return lowEffectsOn; }
void QualitySettings::SetLowEffects(bool on) { lowEffectsOn = on; }
// With quality 2 stored, low effects gives 0; switching it off gives 2 again.
int QualitySettings::drawnShadows() { return lowEffectsOn ? 0 : shadowQuality; }

}  // namespace engine
