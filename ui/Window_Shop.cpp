#include "ui/Window_Shop.h"

void Window_Shop::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
}
