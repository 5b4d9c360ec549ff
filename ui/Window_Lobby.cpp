/*
 * Wires the title screen's four buttons once in Init and keeps no state of its own: a press starts
 * a game, opens another window or quits.
 */
#include "ui/Window_Lobby.h"

#include "engine/Application.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"

void Window_Lobby::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  Bind({"Play"}, [] { PlayerInfo::Instance()->StartGame(""); });
  Bind({"Load"}, [] { GUIController::Instance()->OpenWindow(WindowKey::LoadGame); });
  Bind({"Exit"}, [] { engine::Application::Quit(); });
  Bind({"Settings"}, [] { GUIController::Instance()->OpenWindow(WindowKey::Settings); });
}
