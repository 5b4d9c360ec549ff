/*
 * Wires the in-game menu: each button opens another window, switches a setting, or asks before it
 * ends the current game. The sound buttons go through SoundSwitch, which is given both of its
 * button objects in Init.
 */
#include "ui/Window_Menu.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "localization/LTWord.h"
#include "ui/Window_MessageBox.h"

void Window_Menu::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  sounds.Set(Child({"Window", "SoundEffects", "On"}), Child({"Window", "SoundEffects", "Off"}));
  // The bindings copy this pointer, so they rely on the same controller for as long as the window
  // lives.
  GUIController* gui = GUIController::Instance();
  auto close = [gui] { gui->CloseWindow(WindowKey::Menu); };
  Bind({"Background"}, close);
  Bind({"Window", "Button_Close"}, close);
  // The On button is the one shown while sound is on, so pressing it turns the sound off.
  Bind({"Window", "SoundEffects", "On"}, [this] { sounds.TurnOff(); });
  Bind({"Window", "SoundEffects", "Off"}, [this] { sounds.TurnOn(); });
  Bind({"Window", "Save"}, [gui] { gui->OpenWindow(WindowKey::SaveGame); });
  Bind({"Window", "Load"}, [gui] { gui->OpenWindow(WindowKey::LoadGame); });
  Bind({"Window", "Restart"}, [] {
    // The restart is passed as the OK callback, so cancelling leaves the game running.
    Window_MessageBox::Ask(LTWord::Word(LocalizeKey::Restart), Window_MessageBox::OK_Cancle,
                           [] { PlayerInfo::Instance()->StartGame(""); });
  });
  Bind({"Window", "Exit"}, [] {
    Window_MessageBox::Ask(LTWord::Word(LocalizeKey::Exit), Window_MessageBox::OK_Cancle, [] { engine::Application::Quit(); });
  });
  Bind({"Window", "Language", "On"}, [gui] { gui->OpenWindow(WindowKey::Languages); });
  Bind({"Window", "Fullscreen"}, [] { engine::Screen::SetFullScreen(!engine::Screen::fullScreen()); });
}

void Window_Menu::OpenWindow() {
  WindowBase::OpenWindow();
  // Picks up a sound change made while the menu was closed.
  sounds.Refresh();
}
