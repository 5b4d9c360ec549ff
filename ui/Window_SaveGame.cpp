/*
 * Lets the player save the running game under a typed name or one picked from the list. OnOk
 * checks the name, asks before writing over a save other than the game's own, and passes on to
 * Save, which writes and reports the outcome. LoadGame in PlayerInfo holds the name of the save
 * the game is tied to: Save sets it after a successful write, and deleting that save clears it.
 */
#include "ui/Window_SaveGame.h"

#include "engine/ui/InputField.h"
#include "campaign/GameSaveSystem.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "localization/LTRefusal.h"
#include "localization/LTWord.h"
#include "localization/LTNotice.h"
#include "ui/Notices.h"
#include "localization/PlayTexts.h"
#include "campaign/Autosave.h"
#include "ui/Window_MessageBox.h"

void Window_SaveGame::Init(engine::Transform* parent) {
  SaveListWindow::Init(parent);
  input = ChildComponent<engine::InputField>({"window", "Input"});
  Bind({"Window", "OK"}, [this] { OnOk(); });
}

void Window_SaveGame::OpenWindow() {
  // Kept from the moment of opening, so OnOk can tell the game's own save from the others.
  oldSaveGame = PlayerInfo::Instance()->LoadGame;
  SaveListWindow::OpenWindow();
}

void Window_SaveGame::OnSelectedItem(const std::string& name) {
  SaveListWindow::OnSelectedItem(name);
  if (input) input->SetTextWithoutNotify(name);
}

void Window_SaveGame::Save(const std::string& name) {
  if (!GameSaveSystem::Refused().empty()) {
    Window_MessageBox::Ask(LTRefusal::GameOverNoSave(), Window_MessageBox::OK, nullptr);
    return;
  }
  if (GameSaveSystem::SaveGame(name)) {
    PlayerInfo::Instance()->LoadGame = name;
    Notices::Raise("GameSaved", LTNotice::Phrase("GameSaved", name));
    return;
  }
  Notices::Raise("SaveFailed", LTWord::SaveFailed(name));
  // A refused name (or a failed write) leaves the game tied to the save it had.
  Window_MessageBox::Ask(LTWord::SaveFailed(name), Window_MessageBox::OK, nullptr);
}

void Window_SaveGame::OnOk() {
  std::string s = input ? input->text : std::string();
  if (s.empty()) return Notices::Raise("SaveNameNeeded", LTNotice::Text("SaveNameNeeded"));
  // The autosave slots are the game's own: a player's save there would be overwritten.
  if (Autosave::IsSlotName(s)) {
    Window_MessageBox::Ask(PlayTexts::Phrase("AutosaveName", s), Window_MessageBox::OK, nullptr);
    return;
  }
  GUIController* gui = GUIController::Instance();
  // Opened while tied to save A, OK on A or on an unused name saves at once, while an existing B
  // asks first.
  if (GameSaveSystem::IsSaveName(s) && s != oldSaveGame) {
    // s is captured by copy, as the answer comes after OnOk has returned.
    Window_MessageBox::Ask(LTWord::Overwrite(s), Window_MessageBox::OK_Cancle, [this, s] {
      oldSaveGame = s;
      Save(s);
    });
    gui->CloseWindow(WindowKey::SaveGame);
    return;
  }
  gui->CloseWindow(WindowKey::SaveGame);
  Save(s);
}

void Window_SaveGame::BeforeDelete(const std::string& name) {
  // The running game is no longer tied to a save.
  if (name == PlayerInfo::Instance()->LoadGame) PlayerInfo::Instance()->LoadGame.clear();
}

void Window_SaveGame::SelectAfterDelete() {
  // If the deleted save was the game's own, BeforeDelete has emptied LoadGame, and the first in
  // the list is chosen instead.
  const std::string& current = PlayerInfo::Instance()->LoadGame;
  if (current.empty()) SelectFirst();
  else OnSelectedItem(current);
}
