#pragma once
// The three looks of a building that the player levels up in place (power plant, wall): one
// child per level, only the current one shown.
#include <vector>

#include "engine/GameObject.h"

namespace level_looks {

// Shows the look of `level` (1 to the number of looks) and hides the others; a level
// without a look hides them all.
inline void Show(const std::vector<engine::GameObject*>& looks, int level) {
  for (size_t i = 0; i < looks.size(); ++i)
    if (looks[i]) looks[i]->SetActive(static_cast<int>(i) + 1 == level);
}

}  // namespace level_looks
