#include "ui/Window_Menu.h"

#include "campaign/GameSaveSystem.h"
#include "campaign/SaveBaseline.h"
#include "engine/Application.h"
#include "engine/ui/Text.h"
#include "localization/LTRecord.h"
#include "localization/LTRefusal.h"
#include "ui/UiLinks.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "localization/LTWord.h"
#include "ui/Window_MessageBox.h"
#include "localization/TextLookup.h"
#include "localization/TextTables.h"

void Window_Menu::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  sounds.Set(Child({"Window", "SoundEffects", "On"}), Child({"Window", "SoundEffects", "Off"}));
  GUIController* gui = GUIController::Instance();
  auto close = [gui] { gui->CloseWindow(WindowKey::Menu); };
  Bind({"Background"}, close);
  Bind({"Window", "Button_Close"}, close);
  Bind({"Window", "SoundEffects", "On"}, [this] { sounds.TurnOff(); });
  Bind({"Window", "SoundEffects", "Off"}, [this] { sounds.TurnOn(); });
  Bind({"Window", "Save"}, [gui] {
    // An ended game is not saved: the press says so instead of opening the save window.
    if (!GameSaveSystem::Refused().empty())
      Window_MessageBox::Ask(LTRefusal::GameOverNoSave(), Window_MessageBox::OK, nullptr);
    else
      gui->OpenWindow(WindowKey::SaveGame);
  });
  Bind({"Window", "Load"}, [gui] { gui->OpenWindow(WindowKey::LoadGame); });
  Bind({"Window", "Restart"}, [] {
    Window_MessageBox::Ask(LTWord::Word(LocalizeKey::Restart), Window_MessageBox::OK_Cancle,
                           [] { PlayerInfo::Instance()->StartGame(""); });
  });
  Bind({"Window", "Exit"}, [] {
    Window_MessageBox::Ask(LTWord::Word(LocalizeKey::Exit), Window_MessageBox::OK_Cancle, [] { engine::Application::Quit(); });
  });
  Bind({"Window", "Language", "On"}, [gui] { gui->OpenWindow(WindowKey::Languages); });
  Bind({"Window", "ExitToLobby"}, [this] { OnExitToLobby(); });
  // The settings take the menu's place (one card at a time in the middle of the screen).
  Bind({"Window", "Settings"}, [gui] {
    gui->CloseWindow(WindowKey::Menu);
    gui->OpenWindow(WindowKey::Settings);
  });
  settingsText = ChildComponent<engine::Text>({"Window", "Settings", "Text"});
}

void Window_Menu::OnExitToLobby() {
  auto leave = [] {
    GUIController::Instance()->CloseWindow(WindowKey::Menu);
    ui_links::BackToLobby();
  };
  // What changed since the last save would be lost: ask first.
  if (SaveBaseline::Changed())
    Window_MessageBox::Ask(LTRecord::Text("LeaveUnsaved"), Window_MessageBox::OK_Cancle, leave);
  else
    leave();
}

void Window_Menu::UpdateUI() {
  WindowBase::UpdateUI();
  ShowTexts();  // the language window may have closed over it
}

void Window_Menu::OpenWindow() {
  WindowBase::OpenWindow();
  sounds.Refresh();
  ShowTexts();
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Add(this, [this] { ShowTexts(); });
}

void Window_Menu::CloseWindow() {
  WindowBase::CloseWindow();
  PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}

void Window_Menu::ShowTexts() {
  if (auto* label = ChildComponent<engine::Text>({"Window", "ExitToLobby", "Text"})) label->text = LTRecord::Text("ExitToLobby");
  if (settingsText) settingsText->text = TextLookup::Text(TextTables::SettingsWords(), "Settings");
}

void Window_Menu::OnDestroy() {
  if (PlayerInfo::Exists()) PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}
