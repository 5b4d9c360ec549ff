#include "ui/Window_Ingame.h"

#include "ui/GUIController.h"

void Window_Ingame::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  GUIController* gui = GUIController::Instance();
  Bind({"Settings"}, [gui] { gui->OpenWindow(WindowKey::Menu); });
}
