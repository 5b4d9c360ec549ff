#pragma once
// The hit-point bars over the actors; made anew for every game.
#include "ui/WindowBase.h"

class Window_HUDBar : public WindowT<Window_HUDBar> {
 public:
  void Init(engine::Transform* parent) override;
};
