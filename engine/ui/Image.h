#pragma once
// A picture: a sprite (or a plain colour block without one), tinted by its colour. Sliced
// images keep their border pixels unstretched (panels, buttons); filled images show only
// the share fillAmount of the picture (bars, progress).
#include <string>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1 };
// Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 the top.
enum class FillOrigin { Start = 0, End = 1 };

class Image : public ComponentT<Image, Graphic> {
 public:
  Image() : ComponentT(UiKind::Image) {}

  // The sprite named in a template: pack, sheet and sprite name (looked up when first drawn).
  std::string spritePack;
  std::string spriteSheet;
  std::string spriteName;

  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Start;
  float fillAmount = 1;
  float sliceBorder = 0;  // border of a sliced sprite, in sprite pixels on every side
  bool preserveAspect = false;

  // The picture shown, or nothing for a plain colour block. Code may set it directly.
  const Sprite* sprite() const;
  void SetSprite(const Sprite* value);
  // A sprite is named but not (yet) found: nothing is drawn rather than a blank block.
  bool MissingSprite() const;
  // fillAmount clamped to 0..1 (what a filled image shows).
  float ClampedFill() const;
  // Sets the size to the sprite's pixel size.
  void SetNativeSize();

 private:
  mutable const Sprite* current = nullptr;
  mutable bool resolved = false;
};

}  // namespace engine
