#pragma once
// What a selected actor is and does. Its tree and pictures are laid out; its behaviour comes with the in-world interface.
#include "ui/WindowBase.h"

class Window_ActorInfo : public WindowT<Window_ActorInfo> {
 public:
  void Init(engine::Transform* parent) override;
};
