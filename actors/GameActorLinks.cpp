#include "actors/GameActorLinks.h"

namespace actor_links {

namespace {
int extinctionRequests = 0;
}  // namespace

Links& Current() {
  static Links links;
  return links;
}

void ClearHudSelection() {
  if (Current().clearHudSelection) Current().clearHudSelection();
}

void ActiveUpgradeInfo(UpgradeType type) {
  if (Current().activeUpgradeInfo) Current().activeUpgradeInfo(type);
}

void SelectHudActor(GameActor* actor) {
  if (Current().selectHudActor) Current().selectHudActor(actor);
}

void AddHpBar(GameActor* actor) {
  if (Current().addHpBar) Current().addHpBar(actor);
}

void SubHpBar(GameActor* actor) {
  if (Current().subHpBar) Current().subHpBar(actor);
}

void Battle() {
  if (Current().battle) Current().battle();
}

void PlayerHit(GameActor* actor) {
  if (Current().playerHit) Current().playerHit(actor);
}

void PlayerLost(GameActor* actor) {
  if (Current().playerLost) Current().playerLost(actor);
}

GameActor* CommandCenter() { return Current().commandCenter ? Current().commandCenter() : nullptr; }

void OpenExtinctionWindow() {
  ++extinctionRequests;
  if (Current().openExtinctionWindow) Current().openExtinctionWindow();
}

int ExtinctionRequests() { return extinctionRequests; }
void ResetExtinctionRequests() { extinctionRequests = 0; }

}  // namespace actor_links
