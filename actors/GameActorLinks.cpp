/*
 * Passes the actors' calls on to callbacks kept in the current game context, and does nothing
 * where a callback is unset. The links and the request counter are looked up on every call, so
 * they follow whichever context is current.
 */
#include "actors/GameActorLinks.h"

#include "base/GameContext.h"

namespace actor_links {

namespace {
// How often the extinction window was asked for: part of the game's state, like the links.
struct ExtinctionCount {
  int requests = 0;
};
// Returns a reference, so callers increment and reset the stored count itself.
int& extinctionRequests() { return GameContext::Current().Data<ExtinctionCount>().requests; }
}  // namespace

Links& Current() { return GameContext::Current().Data<Links>(); }

void ClearHudSelection() {
  // Calling an empty std::function throws, so each link is tested first.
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
  // Counted before the callback runs, so a callback reading the count already sees this request.
  ++extinctionRequests();
  if (Current().openExtinctionWindow) Current().openExtinctionWindow();
}

int ExtinctionRequests() { return extinctionRequests(); }
void ResetExtinctionRequests() { extinctionRequests() = 0; }

}  // namespace actor_links
