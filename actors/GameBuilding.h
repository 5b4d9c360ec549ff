#pragma once
// A building that is a plain actor: templates name it, no code treats it apart.
#include "actors/GameActor.h"

class GameBuilding : public engine::ComponentT<GameBuilding, GameActor> {};
