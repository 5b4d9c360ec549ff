#include "engine/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {
// What a first launch gets: hard shadows, smooth textures.
int shadowQuality = 1;
bool smoothTextures = true;
}  // namespace

int QualitySettings::shadows() { return shadowQuality; }
void QualitySettings::SetShadows(int quality) { shadowQuality = std::clamp(quality, 0, 2); }
bool QualitySettings::anisotropicFiltering() { return smoothTextures; }
void QualitySettings::SetAnisotropicFiltering(bool on) { smoothTextures = on; }

}  // namespace engine
