#include "ui/Window_Extinction.h"

#include "ui/UiLinks.h"

void Window_Extinction::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  Bind({"Window", "Accept"}, [] { ui_links::BackToLobby(); });
}
