#pragma once
// What a research does and costs. Its tree and pictures are laid out; its behaviour comes with the in-world interface.
#include "ui/WindowBase.h"

class Window_UpgradeInfo : public WindowT<Window_UpgradeInfo> {
 public:
  void Init(engine::Transform* parent) override;
};
