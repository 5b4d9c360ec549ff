#pragma once
// The in-game menu: sound, save, load, restart, quit and the language list. The game runs on
// while it is open.
#include "ui/SoundSwitch.h"
#include "ui/WindowBase.h"

class Window_Menu : public WindowT<Window_Menu> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  const SoundSwitch& Sounds() const { return sounds; }

 private:
  SoundSwitch sounds;
};
