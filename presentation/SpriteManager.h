#pragma once
// The shared store of animation sets: for each key ("Zombie3_Run", "Gunner2_Attack", ...)
// eight direction lists of sprites, built once from the numbered sprite sheets of the
// zombie and soldier series when a world starts. Every actor refers to the same lists.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/GameManager.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

class SpriteManager : public engine::ComponentT<SpriteManager, GameManager<SpriteManager>> {
 public:
  // Direction list k holds the frames, in play order, for heading k × 45° (0 = +z, 2 = +x).
  using DirectionList = std::vector<const engine::Sprite*>;
  using AnimSet = std::vector<DirectionList>;
  using AnimSetPtr = std::shared_ptr<const AnimSet>;

  // Builds every set from the sprite series, in their fixed order.
  void InitAnimSet();
  // The set under key, or none.
  AnimSetPtr FindSprites(const std::string& key) const;
  // Stores a set under a key, replacing one that is there.
  void AddSprites(const std::string& key, AnimSetPtr set);
  size_t SetCount() const { return allSprites.size(); }

 private:
  std::unordered_map<std::string, AnimSetPtr> allSprites;
};
