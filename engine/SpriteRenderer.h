#pragma once
// Draws one sprite as a billboard at its object's position. Pure data: the game sets the
// sprite, colour and flags; the renderer of the backend reads them each frame.
#include <string>

#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

class SpriteRenderer : public ComponentT<SpriteRenderer>, public LiveList<SpriteRenderer> {
 public:
  const Sprite* sprite = nullptr;  // none draws nothing
  Color color = Color::white();
  bool flipX = false;
  int sortingOrder = 0;

  // A template may name a fixed picture; it is looked up when the object first becomes active.
  std::string spritePack;
  std::string spriteSheet;
  std::string spriteName;

 protected:
  void Awake() override;
};

}  // namespace engine
