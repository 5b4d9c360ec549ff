#pragma once
// The title screen: Continue (the newest save of any kind; hidden when there is none), a new
// game, the saved games, the settings, and quitting.
#include "ui/WindowBase.h"

class Window_Lobby : public WindowT<Window_Lobby> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  // Shows whether there is a save to continue. The lobby checks again whenever a window over
  // it closes (a save may have been deleted).
  void UpdateUI() override;

  // Loads the newest save that can be read. A newer one that cannot is skipped, and a
  // notice names it; with none readable a message says so and Continue goes.
  void OnContinue();

 private:
  void FitPanel();

  engine::GameObject* continueButton = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* playButton = nullptr;
  engine::GameObject* exitButton = nullptr;
};
