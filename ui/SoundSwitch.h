#pragma once
// The "On" / "Off" pair of the menu and the settings window: the visible one shows whether
// audio plays; clicking it pauses or resumes all audio output. Not stored: the "Sound"
// preference decides at the next start.
#include "engine/GameObject.h"

class SoundSwitch {
 public:
  void Set(engine::GameObject* on, engine::GameObject* off);
  // Shows the object that matches the audio output now (the window opens).
  void Refresh() const;
  void TurnOff() const;  // "On" clicked
  void TurnOn() const;   // "Off" clicked
  engine::GameObject* On() const { return sounds[0]; }
  engine::GameObject* Off() const { return sounds[1]; }

 private:
  engine::GameObject* sounds[2] = {nullptr, nullptr};
};
