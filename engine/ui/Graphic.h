#pragma once
// Something a widget draws (a picture or a text). A graphic that is a raycast target
// catches the pointer over its rectangle, even when it is fully transparent, so an invisible
// background can close a window.
#include "engine/ui/UiBehaviour.h"
#include "engine/Math.h"

namespace engine {

class Graphic : public UiBehaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  // The colour it is drawn with: its own colour times the tint a button gives it.
  Color DrawColor() const;
  // Set by a button that uses this graphic for its hover and pressed looks.
  Color tint = Color::white();

 protected:
  explicit Graphic(UiKind kind) : UiBehaviour(kind) {}
  Graphic(const Graphic&) = default;
};

}  // namespace engine
