#pragma once
// The selection panel and commands of a running game; made anew for every game. For now it
// only holds the selected actor, which a dying actor clears.
#include "engine/GameObject.h"
#include "ui/WindowBase.h"

class GameActor;

class Window_HUD : public WindowT<Window_HUD> {
 public:
  void Init(engine::Transform* parent) override;
  void SelectActor(GameActor* actor);
  GameActor* Selected() const { return selected.get(); }

 private:
  engine::Handle<GameActor> selected;
};
