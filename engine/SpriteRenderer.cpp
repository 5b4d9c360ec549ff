/*
 * Looks up the named sprite on waking unless one is already set.
 */
#include "engine/SpriteRenderer.h"

#include "engine/AssetPacks.h"

namespace engine {

void SpriteRenderer::Awake() {
  if (!sprite && !spriteName.empty()) sprite = AssetPacks::LoadSprite(spritePack, spriteSheet, spriteName);
}

}  // namespace engine
