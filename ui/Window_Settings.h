#pragma once
// The lobby's settings: the sound switch and the way to the language list.
#include "ui/SoundSwitch.h"
#include "ui/WindowBase.h"

class Window_Settings : public WindowT<Window_Settings> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;
  const SoundSwitch& Sounds() const { return sounds; }

 private:
  SoundSwitch sounds;
};
