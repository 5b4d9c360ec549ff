#pragma once
// Clips everything below its widget to the widget's rectangle (a scroll view's viewport),
// both for drawing and for the pointer: a hidden row cannot be clicked.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Mask : public ComponentT<Mask, UiBehaviour> {
 public:
  Mask() : ComponentT(UiKind::Mask) {}
  bool showMaskGraphic = true;  // whether the mask's own picture is drawn
};

}  // namespace engine
