#include "ui/UiLinks.h"

namespace ui_links {

Links& Current() {
  static Links links;
  return links;
}

void BackToLobby() {
  if (Current().backToLobby) Current().backToLobby();
}

}  // namespace ui_links
