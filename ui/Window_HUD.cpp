#include "ui/Window_HUD.h"

#include "actors/GameActor.h"

void Window_HUD::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsDestroy = true;
}

void Window_HUD::SelectActor(GameActor* actor) { selected = actor; }

void Window_HUD::OnCancle() {
  isNeclearAim = false;
  SelectActor(nullptr);
}

void Window_HUD::NeclearAim() {
  OnCancle();
  isNeclearAim = true;
}
