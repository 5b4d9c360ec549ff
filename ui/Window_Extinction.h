#pragma once
// The game is lost: the Command Center has fallen. "Accept" goes back to the lobby.
#include "ui/WindowBase.h"

class Window_Extinction : public WindowT<Window_Extinction> {
 public:
  void Init(engine::Transform* parent) override;
};
