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

void SelectHudActor(GameActor* actor) {
  if (Current().selectHudActor) Current().selectHudActor(actor);
}

void OpenExtinctionWindow() {
  ++extinctionRequests;
  if (Current().openExtinctionWindow) Current().openExtinctionWindow();
}

int ExtinctionRequests() { return extinctionRequests; }
void ResetExtinctionRequests() { extinctionRequests = 0; }

}  // namespace actor_links
