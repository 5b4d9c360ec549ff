#include "ui/Window_Lobby.h"

#include <string>
#include <vector>

#include "campaign/GameSaveSystem.h"
#include "campaign/SaveRecency.h"
#include "engine/Application.h"
#include "localization/LTWord.h"
#include "localization/LocalizeText.h"
#include "localization/PlayTexts.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/PlayNotice.h"
#include "ui/Window_MessageBox.h"

void Window_Lobby::Init(engine::Transform* parent) {
  WindowBase::Init(parent);
  continueButton = Child({"Continue"});
  PlayTexts::Bind(ChildComponent<LocalizeText>({"Continue", "Text"}), "Continue");
  Bind({"Continue"}, [this] { OnContinue(); });
  Bind({"Play"}, [] { PlayerInfo::Instance()->StartGame(""); });
  Bind({"Load"}, [] { GUIController::Instance()->OpenWindow(WindowKey::LoadGame); });
  Bind({"Exit"}, [] { engine::Application::Quit(); });
  Bind({"Settings"}, [] { GUIController::Instance()->OpenWindow(WindowKey::Settings); });
}

void Window_Lobby::OpenWindow() {
  WindowBase::OpenWindow();
  UpdateUI();
}

void Window_Lobby::UpdateUI() {
  WindowBase::UpdateUI();
  if (continueButton) continueButton->SetActive(SaveRecency::AnyThere());
}

void Window_Lobby::OnContinue() {
  std::vector<std::string> skipped;
  for (const std::string& name : SaveRecency::NewestFirst()) {
    if (!GameSaveSystem::ReadGame(name)) {
      skipped.push_back(name);
      continue;
    }
    // The notice waits for the world: it shows once the game is up.
    if (!skipped.empty()) PlayNotice::Post(LTWord::LoadFailed(skipped.front()));
    PlayerInfo::Instance()->StartGame(name);
    return;
  }
  if (continueButton) continueButton->SetActive(false);
  if (!skipped.empty()) Window_MessageBox::Ask(LTWord::LoadFailed(skipped.front()), Window_MessageBox::OK, nullptr);
}
