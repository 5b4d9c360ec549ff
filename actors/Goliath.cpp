#include "actors/Goliath.h"

#include "rules/PlayerInfo.h"

void Goliath::OnAnimEnd(float remainder) {
  GamePawn::OnAnimEnd(remainder);
  if (currState == States::Death) return;
  // Read now, not when the goliath was made: the research may finish at any time.
  const PlayerInfo::UpgradeInfo* boost = PlayerInfo::Instance()->GetUpgradeInfo(UpgradeType::UltraBoost);
  if (boost && boost->IsComplete.value()) currShootingDelay = 0;
}
