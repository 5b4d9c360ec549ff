#pragma once
// The selection panel and commands of a running game; made anew for every game. It holds the
// selected actor, which a dying actor clears, and whether a nuclear strike is being aimed.
#include "engine/GameObject.h"
#include "ui/WindowBase.h"

class GameActor;

class Window_HUD : public WindowT<Window_HUD> {
 public:
  void Init(engine::Transform* parent) override;
  void SelectActor(GameActor* actor);
  GameActor* Selected() const { return selected.get(); }

  // Drops whatever the player was doing on the map (an aim, the selection) before another
  // window takes over.
  void OnCancle();
  // Starts aiming a nuclear strike; the in-game bar has checked that one can be fired.
  void NeclearAim();
  bool IsNeclearAim() const { return isNeclearAim; }

 private:
  engine::Handle<GameActor> selected;
  bool isNeclearAim = false;
};
