#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/AssetPacks.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const Sprite* Image::sprite() const {
  // Looked up on first use; a pack that is not loaded yet is asked again later.
  if (!resolved && !current && !spriteName.empty() && AssetPacks::IsLoaded(spritePack)) {
    resolved = true;
    current = AssetPacks::LoadSprite(spritePack, spriteSheet, spriteName);
    if (!current)
      Debug::LogError("Image: no sprite \"" + spriteName + "\" in sheet \"" + spriteSheet + "\" of pack \"" +
                      spritePack + "\" (" + (gameObject() ? gameObject()->name : std::string()) + ")");
  }
  return current;
}

void Image::SetSprite(const Sprite* value) {
  current = value;
  resolved = true;
  spriteName.clear();  // the picture is now the one code chose
}

bool Image::MissingSprite() const { return !spriteName.empty() && !sprite(); }

float Image::ClampedFill() const { return std::clamp(fillAmount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  const Sprite* s = sprite();
  RectTransform* rt = RectTransform::Of(gameObject());
  if (s && rt) rt->SetSize({s->rect.width, s->rect.height});
}

}  // namespace engine
