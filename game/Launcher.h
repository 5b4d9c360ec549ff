#pragma once
// Placed in the launch scene: hands over to the game engine's boot routine when it starts.
#include "engine/Component.h"

class Launcher : public engine::ComponentT<Launcher> {
 public:
  Launcher() { runsWhilePaused = true; }
  // A launch object with its launcher, kept across scene switches so the boot routine it
  // hosts runs to its end; the boot starts at once.
  static Launcher* Launch();

 protected:
  void Awake() override;

 private:
  engine::Routine Boot();
};
