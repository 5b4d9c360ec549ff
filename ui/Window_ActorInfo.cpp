#include "ui/Window_ActorInfo.h"

void Window_ActorInfo::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
}
