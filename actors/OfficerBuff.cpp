/*
 * Shortens a pawn's AimDelay on entry and gives the same time back on exit, which balances only
 * while BuffLevel stays unchanged in between.
 */
#include "actors/OfficerBuff.h"

#include "actors/GamePawn.h"

float OfficerBuff::AimDelayCut(int buffLevel) {
  switch (buffLevel) {
    case 1: return 0.15f;
    case 2: return 0.3f;
    case 3: return 0.5f;
    default: return 0;
  }
}

void OfficerBuff::Enter(GameActor* actor) {
  GameBuff::Enter(actor);
  if (auto* pawn = dynamic_cast<GamePawn*>(actor)) pawn->AimDelay -= AimDelayCut(BuffLevel);
}

void OfficerBuff::Exit(GameActor* actor) {
  GameBuff::Exit(actor);
  if (auto* pawn = dynamic_cast<GamePawn*>(actor)) pawn->AimDelay += AimDelayCut(BuffLevel);
}
