#pragma once
// Text drawn in the world at its object's position, facing the way the object faces
// (floating damage numbers). Pure data for the renderer.
#include <string>

#include "engine/Component.h"
#include "engine/LiveList.h"
#include "engine/Math.h"

namespace engine {

class TextMesh : public ComponentT<TextMesh>, public LiveList<TextMesh> {
 public:
  std::string text;
  Color color = Color::white();
  float characterSize = 0.1f;  // world units per font unit
  int fontSize = 32;
  bool bold = false;
};

}  // namespace engine
