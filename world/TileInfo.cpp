/*
 * Moves actors on and off one tile and keeps its lists, the shared counts and the watchers in
 * step. Goin subscribes the tile to the actor's Comeout event; raising that event leads through
 * OnComeout to Comeout, which undoes the entry. Ground actors are reported to the observers,
 * flying ones are just listed and counted. Zombie watchers are filed by distance and told nothing
 * here.
 */
#include <algorithm>
#include <cstdlib>

#include "world/GridActor.h"
#include "world/WorldManager.h"

using TileInfo = WorldManager::TileInfo;

namespace {

// Takes out the first occurrence; false when there was none.
bool EraseFirst(std::vector<GridActor*>& list, GridActor* actor) {
  auto it = std::find(list.begin(), list.end(), actor);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

void TileInfo::OnComeout(void* tile, GridActor* actor) { static_cast<TileInfo*>(tile)->Comeout(actor); }

void TileInfo::Count(GridActor* actor, bool air, int change) {
  if (counts) counts->Count(index, actor->ActorType(), air, change);
}

void TileInfo::Goin(GridActor* actor) {
  if (!actor) return;
  actor->Comeout.Add(this, &TileInfo::OnComeout);
  Touch();
  if (actor->IsAir()) {
    airActors.Add(actor, actor->tileSlots);
    Count(actor, true, 1);
    return;
  }
  actors.Add(actor, actor->tileSlots);
  Count(actor, false, 1);
  // Observers may change what they watch while being told; the list is read afresh.
  for (size_t i = 0; i < observers.size(); ++i) observers[i]->ObservedEnter(actor);
}

void TileInfo::Comeout(GridActor* actor) {
  if (!actor) return;
  Touch();
  if (actor->IsAir()) {
    // The count follows a successful removal, so it does not drop for an actor that was not
    // listed.
    if (airActors.Remove(actor, actor->tileSlots)) Count(actor, true, -1);
    actor->Comeout.Remove(this, &TileInfo::OnComeout);
    return;
  }
  if (actors.Remove(actor, actor->tileSlots)) Count(actor, false, -1);
  // This may run inside the very raise that called it; Raise walks its own copy of the
  // subscribers.
  actor->Comeout.Remove(this, &TileInfo::OnComeout);
  for (size_t i = 0; i < observers.size(); ++i) observers[i]->ObservedExit(actor);
}

void TileInfo::AddObserver(GridActor* actor) {
  if (!actor) return;
  observers.push_back(actor);
  // Ground actors already here are reported at once; RemoveObserver mirrors this with
  // ObservedExit.
  for (GridActor* a : actors) actor->ObservedEnter(a);
}

void TileInfo::RemoveObserver(GridActor* actor) {
  if (!actor || !EraseFirst(observers, actor)) return;
  for (GridActor* a : actors) actor->ObservedExit(a);
}

void TileInfo::AddZombieObserver(GridActor* actor) {
  if (!actor) return;
  int key = std::max(std::abs(actor->TileX - TileX), std::abs(actor->TileY - TileY));
  zombieObservers[key].push_back(actor);
  if (counts) counts->Watch(index, 1);
  Touch();
}

void TileInfo::RemoveZombieObserver(GridActor* actor) {
  if (!actor) return;
  // Must give the key used when filing, so the anchor may not change in between: anchor (10, 10)
  // and tile (13, 8) give max(3, 2) = 3.
  int key = std::max(std::abs(actor->TileX - TileX), std::abs(actor->TileY - TileY));
  // A key that was never filed gets an empty list, as if it had been emptied.
  if (EraseFirst(zombieObservers[key], actor) && counts) counts->Watch(index, -1);
  Touch();
}

bool TileInfo::Find(GridActor* actor) const {
  return actor && (actors.Contains(actor) || airActors.Contains(actor));
}

void TileInfo::Release() {
  // Unsubscribing needs the lists, so it comes before Clear; otherwise actors would keep a pointer
  // to this tile.
  for (GridActor* a : actors) a->Comeout.Remove(this, &TileInfo::OnComeout);
  for (GridActor* a : airActors) a->Comeout.Remove(this, &TileInfo::OnComeout);
  actors.Clear();
  airActors.Clear();
  if (counts) counts->Clear(index);
  observers.clear();
  zombieObservers.clear();
  Touch();
}
