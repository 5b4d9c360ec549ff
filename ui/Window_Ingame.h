#pragma once
// The bar of a running game: resources, kills, the nuclear strike and the way to the shop and the menu. For now only its button to the menu acts.
#include "ui/WindowBase.h"

class Window_Ingame : public WindowT<Window_Ingame> {
 public:
  void Init(engine::Transform* parent) override;
};
