#pragma once
// The world's scene: loads every pack a game needs and the world, registers the game's
// windows, restores a saved game when one is being loaded, and hands over to the game
// controller once the loading window has finished.
#include <optional>
#include <string>

#include "game/GameScene.h"
#include "campaign/GameSaveSystem.h"

class WorldScene : public engine::ComponentT<WorldScene, GameScene> {
 public:
  engine::Routine LoadingStart() override;
  // Puts a saved game into the world just loaded; the actors a hundred a frame.
  engine::Routine Restore(GameSaveSystem::SaveData saved);
  // Whether restoring waits a frame after the actor at this list index.
  static bool WaitsAfterActor(size_t index) { return index % 100 == 9; }

 private:
  // A pack the world cannot play without (loaded now if it is not yet): false, with the
  // loading stopped under the reason, when it cannot be read.
  bool NeedPack(const std::string& pack);
  // The balance tables of the "rules" pack, the same way.
  bool NeedTables();
};
