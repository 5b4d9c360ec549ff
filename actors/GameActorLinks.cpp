#include "actors/GameActorLinks.h"

namespace actor_links {

// The HUD window does not exist yet; until it does there is no selection to clear.
void ClearHudSelection() {}

}  // namespace actor_links
