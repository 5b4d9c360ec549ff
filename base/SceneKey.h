#pragma once
// The scenes of the game. Only Lobby and World are ever registered and entered.
#include <cstdint>

enum class SCENE_KEY : std::int32_t { Intro = 0, Lobby = 1, World = 2 };
