#pragma once
// The shop: what the player can buy. Its tree and pictures are laid out; buying comes with the in-world interface.
#include "ui/WindowBase.h"

class Window_Shop : public WindowT<Window_Shop> {
 public:
  void Init(engine::Transform* parent) override;
};
