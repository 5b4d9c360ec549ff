#pragma once
// The drone: a plain pawn that flies (its template makes it an air unit), so only zombies
// that attack the air can reach it.
#include "actors/GamePawn.h"

class Drone : public engine::ComponentT<Drone, GamePawn> {};
