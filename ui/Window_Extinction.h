#pragma once
// The game is lost: the Command Center has fallen. The window shows what the game achieved
// beside the player's best (waves held, time played, kills) and offers a new game ("Retry")
// beside the way back to the lobby ("Accept").
#include <map>
#include <string>

#include "ui/WindowBase.h"

namespace engine {
class Text;
}

class Window_Extinction : public WindowT<Window_Extinction> {
 public:
  void Init(engine::Transform* parent) override;
  void OpenWindow() override;

  // What the figures show, by "Waves/Game", "Kills/Best", ..., for checks.
  std::map<std::string, std::string> ShownFigures() const;
  // A new game, as the menu's restart starts one.
  void OnRetry();

 private:
  void ShowTexts();
  engine::Text* TextAt(std::initializer_list<const char*> path) const;
};
