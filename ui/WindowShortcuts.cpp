#include "ui/WindowShortcuts.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "ui/FirstGameGuide.h"
#include "ui/GUIController.h"
#include "ui/Window_Ingame.h"

namespace {

// Windows that stand for the whole game, not a question on top of it, and the guide's hint
// (its own button dismisses it): Esc leaves them.
bool Permanent(WindowKey key) {
  switch (key) {
    case WindowKey::Guide:
    case WindowKey::Loading:
    case WindowKey::Lobby:
    case WindowKey::InGame:
    case WindowKey::HUD:
    case WindowKey::HUDBar:
    case WindowKey::Notices:
    case WindowKey::Pause:
    case WindowKey::Extinction: return true;
    default: return false;
  }
}

}  // namespace

void WindowShortcuts::Start() {
  Instance();
  FirstGameGuide::Instance();
}

void WindowShortcuts::OnEscape() {
  GUIController* gui = GUIController::Instance();
  std::vector<WindowKey> open = gui->OpenKeysInDrawingOrder();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (Permanent(*it)) continue;
    gui->CloseWindow(*it);
    return;
  }
  // Nothing to close: in a game, the menu (what the in-game bar's button does).
  if (auto* bar = gui->GetWindow<Window_Ingame>(WindowKey::InGame); bar && !gui->GetWindow(WindowKey::Extinction))
    bar->OnSettings();
}

void WindowShortcuts::OnHelp() {
  GUIController* gui = GUIController::Instance();
  if (gui->GetWindow(WindowKey::Help)) gui->CloseWindow(WindowKey::Help);
  else gui->OpenWindow(WindowKey::Help);
}

void WindowShortcuts::OnHome() {
  if (auto* bar = GUIController::Instance()->GetWindow<Window_Ingame>(WindowKey::InGame)) bar->OnHome();
}

void WindowShortcuts::Update() {
  using engine::Input;
  using engine::KeyCode;
  if (!GUIController::Exists()) return;
  if (Input::GetKeyDown(KeyCode::Escape)) OnEscape();
  if (Input::GetKeyDown(KeyCode::F1)) OnHelp();
  if (Input::GetKeyDown(KeyCode::Home)) OnHome();
}
