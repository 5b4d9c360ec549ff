#pragma once
// One buff of a kind on an actor, and whether it is the one in effect.
class GameBuff;

struct OverlapBuff {
  GameBuff* buff = nullptr;
  bool IsUse = false;
};
