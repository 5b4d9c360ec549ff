/*
 * Keeps the links in the game context and calls backToLobby only when set.
 */
#include "ui/UiLinks.h"

#include "base/GameContext.h"

namespace ui_links {

Links& Current() { return GameContext::Current().Data<Links>(); }

void BackToLobby() {
  if (Current().backToLobby) Current().backToLobby();
}

}  // namespace ui_links
