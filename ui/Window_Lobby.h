#pragma once
// The title screen: a new game, the saved games, the settings, and quitting.
#include "ui/WindowBase.h"

class Window_Lobby : public WindowT<Window_Lobby> {
 public:
  void Init(engine::Transform* parent) override;
};
