/*
 * Shortens a pawn's AimDelay by the table's cut for the buff's level while the buff is on it, and
 * gives the cut back on exit.
 */
#include "actors/OfficerBuff.h"

#include "actors/GamePawn.h"
#include "rules/GameDatas.h"

float OfficerBuff::AimDelayCut(int buffLevel) {
  const auto& cuts = GameDatas::Tables().officerBuff;
  if (buffLevel < 0 || buffLevel >= static_cast<int>(cuts.size())) return 0;
  return cuts[static_cast<size_t>(buffLevel)];
}

void OfficerBuff::Enter(GameActor* actor) {
  GameBuff::Enter(actor);
  if (auto* pawn = dynamic_cast<GamePawn*>(actor)) pawn->AimDelay -= AimDelayCut(BuffLevel);
}

void OfficerBuff::Exit(GameActor* actor) {
  GameBuff::Exit(actor);
  // BuffLevel must still be what it was at Enter, or AimDelay ends up shifted.
  if (auto* pawn = dynamic_cast<GamePawn*>(actor)) pawn->AimDelay += AimDelayCut(BuffLevel);
}
