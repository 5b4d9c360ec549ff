#include <algorithm>
#include <cstdlib>

#include "actors/GameActor.h"
#include "world/WorldManager.h"

using TileInfo = WorldManager::TileInfo;

namespace {

// Takes out the first occurrence; false when there was none.
bool EraseFirst(std::vector<GameActor*>& list, GameActor* actor) {
  auto it = std::find(list.begin(), list.end(), actor);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

void TileInfo::OnComeout(void* tile, GameActor* actor) { static_cast<TileInfo*>(tile)->Comeout(actor); }

void TileInfo::Count(GameActor* actor, bool air, int change) {
  auto i = static_cast<size_t>(actor->ActorType());
  if (i < kSides) (air ? airCounts : groundCounts)[i] += change;
}

void TileInfo::Goin(GameActor* actor) {
  if (!actor) return;
  actor->Comeout.Add(this, &TileInfo::OnComeout);
  Touch();
  if (actor->IsAir()) {
    airActors.push_back(actor);
    Count(actor, true, 1);
    return;
  }
  actors.push_back(actor);
  Count(actor, false, 1);
  // Observers may change what they watch while being told; the list is read afresh.
  for (size_t i = 0; i < observers.size(); ++i) observers[i]->EnterObserver(actor);
}

void TileInfo::Comeout(GameActor* actor) {
  if (!actor) return;
  Touch();
  if (actor->IsAir()) {
    if (EraseFirst(airActors, actor)) Count(actor, true, -1);
    actor->Comeout.Remove(this, &TileInfo::OnComeout);
    return;
  }
  if (EraseFirst(actors, actor)) Count(actor, false, -1);
  actor->Comeout.Remove(this, &TileInfo::OnComeout);
  for (size_t i = 0; i < observers.size(); ++i) observers[i]->ExitObserver(actor);
}

void TileInfo::AddObserver(GameActor* actor) {
  if (!actor) return;
  observers.push_back(actor);
  for (size_t i = 0; i < actors.size(); ++i) actor->EnterObserver(actors[i]);
}

void TileInfo::RemoveObserver(GameActor* actor) {
  if (!actor || !EraseFirst(observers, actor)) return;
  for (size_t i = 0; i < actors.size(); ++i) actor->ExitObserver(actors[i]);
}

void TileInfo::AddZombieObserver(GameActor* actor) {
  if (!actor) return;
  int key = std::max(std::abs(actor->TileX - TileX), std::abs(actor->TileY - TileY));
  zombieObservers[key].push_back(actor);
  Touch();
}

void TileInfo::RemoveZombieObserver(GameActor* actor) {
  if (!actor) return;
  int key = std::max(std::abs(actor->TileX - TileX), std::abs(actor->TileY - TileY));
  // A key that was never filed gets an empty list, as if it had been emptied.
  EraseFirst(zombieObservers[key], actor);
  Touch();
}

bool TileInfo::Find(GameActor* actor) const {
  if (std::find(actors.begin(), actors.end(), actor) != actors.end()) return true;
  return std::find(airActors.begin(), airActors.end(), actor) != airActors.end();
}

void TileInfo::Release() {
  for (GameActor* a : actors) a->Comeout.Remove(this, &TileInfo::OnComeout);
  for (GameActor* a : airActors) a->Comeout.Remove(this, &TileInfo::OnComeout);
  actors.clear();
  airActors.clear();
  groundCounts.fill(0);
  airCounts.fill(0);
  observers.clear();
  zombieObservers.clear();
  Touch();
}
