#include "ui/Window_Menu.h"

#include "engine/Application.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "localization/LTWord.h"
#include "ui/Window_MessageBox.h"
#include "engine/ui/Text.h"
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
  Bind({"Window", "Save"}, [gui] { gui->OpenWindow(WindowKey::SaveGame); });
  Bind({"Window", "Load"}, [gui] { gui->OpenWindow(WindowKey::LoadGame); });
  Bind({"Window", "Restart"}, [] {
    Window_MessageBox::Ask(LTWord::Word(LocalizeKey::Restart), Window_MessageBox::OK_Cancle,
                           [] { PlayerInfo::Instance()->StartGame(""); });
  });
  Bind({"Window", "Exit"}, [] {
    Window_MessageBox::Ask(LTWord::Word(LocalizeKey::Exit), Window_MessageBox::OK_Cancle, [] { engine::Application::Quit(); });
  });
  Bind({"Window", "Language", "On"}, [gui] { gui->OpenWindow(WindowKey::Languages); });
  // The settings take the menu's place (one card at a time in the middle of the screen).
  Bind({"Window", "Settings"}, [gui] {
    gui->CloseWindow(WindowKey::Menu);
    gui->OpenWindow(WindowKey::Settings);
  });
  settingsText = ChildComponent<engine::Text>({"Window", "Settings", "Text"});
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
  if (settingsText) settingsText->text = TextLookup::Text(TextTables::SettingsWords(), "Settings");
}

void Window_Menu::OnDestroy() {
  if (PlayerInfo::Exists()) PlayerInfo::Instance()->CurrLanguage.valueChanged.Remove(this);
}
