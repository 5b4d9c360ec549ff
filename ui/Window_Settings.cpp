#include "ui/Window_Settings.h"

#include "engine/Screen.h"
#include "ui/GUIController.h"

void Window_Settings::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  sounds.Set(Child({"Window", "SoundEffects", "On"}), Child({"Window", "SoundEffects", "Off"}));
  auto close = [] { GUIController::Instance()->CloseWindow(WindowKey::Settings); };
  Bind({"Background"}, close);
  Bind({"Window", "Button_Close"}, close);
  Bind({"Window", "SoundEffects", "On"}, [this] { sounds.TurnOff(); });
  Bind({"Window", "SoundEffects", "Off"}, [this] { sounds.TurnOn(); });
  Bind({"Window", "Language", "On"}, [] { GUIController::Instance()->OpenWindow(WindowKey::Languages); });
  Bind({"Window", "Fullscreen"}, [] { engine::Screen::SetFullScreen(!engine::Screen::fullScreen()); });
}

void Window_Settings::OpenWindow() {
  WindowBase::OpenWindow();
  sounds.Refresh();
}
