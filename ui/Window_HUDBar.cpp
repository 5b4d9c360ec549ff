#include "ui/Window_HUDBar.h"

void Window_HUDBar::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsDestroy = true;
}
