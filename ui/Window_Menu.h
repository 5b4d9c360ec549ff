#pragma once
// The in-game menu: sound, save, load, restart, quit, back to the lobby (asking first when the
// game changed since it was last saved), the language list and the settings. The game runs on
// while it is open.
#include "ui/SoundSwitch.h"
#include "ui/WindowBase.h"

namespace engine {
class Text;
}

class Window_Menu : public WindowT<Window_Menu> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  void UpdateUI() override;
  void CloseWindow() override;
  // A window thrown away while open stops listening too.
  void OnDestroy() override;
  // Back to the lobby; a game that changed since its last save asks first.
  void OnExitToLobby();
  const SoundSwitch& Sounds() const { return sounds; }

 private:
  void ShowTexts();
  SoundSwitch sounds;
  engine::Text* settingsText = nullptr;  // the way to the settings window, in the player's language
};
