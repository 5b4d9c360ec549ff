#pragma once
// The title screen's scene: the interface packs, the lobby's windows and its scene.
#include "game/GameScene.h"

class LobbyScene : public engine::ComponentT<LobbyScene, GameScene> {
 public:
  engine::Routine LoadingStart() override;
};
