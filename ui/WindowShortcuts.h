#pragma once
// The desktop keys of the windows, in the lobby and in a game: Esc closes the top window (or,
// in a game with none open, opens the menu), F1 shows or hides the help card, Home puts the
// camera back over the base. The keys of the world itself (E, R, F, D, the arrows, + and -)
// belong to the input state.
#include "base/GameManager.h"

class WindowShortcuts : public engine::ComponentT<WindowShortcuts, GameManager<WindowShortcuts>> {
 public:
  WindowShortcuts() {
    wantsUpdate = true;
    runsWhilePaused = true;  // Esc and F1 answer in a paused game too
  }
  // Makes the guide and the shortcuts of this run (the engine does it at boot).
  static void Start();

  // The keys' actions, as the keys call them.
  static void OnEscape();
  static void OnHelp();
  static void OnHome();

 protected:
  void Update() override;
};
