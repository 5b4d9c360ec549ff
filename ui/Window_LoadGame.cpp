/*
 * Adds loading, exporting and importing to the shared save list. OnOk proves that the picked save
 * can be restored before it closes the window and starts the game.
 */
#include "ui/Window_LoadGame.h"

#include "campaign/GameSaveSystem.h"
#include "rules/PlayerInfo.h"
#include "ui/GUIController.h"
#include "ui/Notices.h"
#include "localization/LTNotice.h"
#include "localization/LTWord.h"
#include "ui/SaveTransfer.h"
#include "ui/Window_MessageBox.h"

void Window_LoadGame::Init(engine::Transform* parent) {
  SaveListWindow::Init(parent);
  Bind({"Window", "OK"}, [this] { OnOk(); });
  // With nothing selected, Export gets an empty name.
  Bind({"Window", "Export"}, [this] { SaveTransfer::Export(selectedIndex < 0 ? std::string() : SelectedName()); });
  Bind({"Window", "Import"}, [this] {
    SaveTransfer::Import([this](const std::string& name) {
      // The list shows the new game, highlighted.
      CloseWindow();
      // Closing and reopening comes before the selection, which needs the new game in the list.
      OpenWindow();
      OnSelectedItem(name);
    });
  });
}

std::string Window_LoadGame::CurrentName() const { return PlayerInfo::Instance()->LoadGame; }

void Window_LoadGame::OnOk() {
  if (selectedIndex < 0) return Notices::Raise("ChooseASave", LTNotice::Text("ChooseASave"));
  // Kept in a local, since it is still needed after the window closes.
  std::string name = SelectedName();
  // Leaving the running scene for a save that cannot be restored would lose both.
  if (!GameSaveSystem::LoadGame(name)) {
    Window_MessageBox::Ask(LTWord::LoadFailed(name), Window_MessageBox::OK, nullptr);
    return;
  }
  GUIController::Instance()->CloseWindow(WindowKey::LoadGame);
  PlayerInfo::Instance()->StartGame(name);
}
