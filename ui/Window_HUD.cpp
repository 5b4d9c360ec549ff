#include "ui/Window_HUD.h"

#include "actors/GameActor.h"

void Window_HUD::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  IsDestroy = true;
}

void Window_HUD::SelectActor(GameActor* actor) { selected = actor; }
