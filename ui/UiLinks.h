#pragma once
// Where the windows reach the game's top, which lives in a higher folder: the engine that
// switches scenes fills these in when it starts; until then a link does nothing.
#include <functional>

namespace ui_links {

struct Links {
  // GameEngine.ChangedScene(Lobby): back to the title screen.
  std::function<void()> backToLobby;
};

// The links of this run; the game's top sets them, tests may too.
Links& Current();

// Leaves the world for the lobby (nothing when no engine runs).
void BackToLobby();

}  // namespace ui_links
