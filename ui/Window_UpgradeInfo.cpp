#include "ui/Window_UpgradeInfo.h"

void Window_UpgradeInfo::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
}
