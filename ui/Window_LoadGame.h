#pragma once
// Starts the saved game picked from the list; a save that cannot be read is refused with a
// message and the player stays where they are. Export and Import take a save out as a file
// and bring one in (SaveTransfer).
#include "ui/SaveListWindow.h"

class Window_LoadGame : public SaveListWindow {
 public:
  Window_LoadGame() : SaveListWindow(WindowKey::LoadGame, 490) {}
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Window_LoadGame>(*this); }

  void Init(engine::Transform* parent) override;
  void OnOk();

 protected:
  std::string CurrentName() const override;
};
