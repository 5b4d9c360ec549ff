/*
 * Finds the window links through the current game context and keeps no copy here.
 */
#include "input/InputLinks.h"

#include "base/GameContext.h"

namespace input_links {

Links& Current() { return GameContext::Current().Data<Links>(); }

}  // namespace input_links
