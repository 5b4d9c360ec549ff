/*
 * Keeps a selected actor and the row around it. SelectActor starts or clears a single selection; a
 * row is filled in from outside, and MultiSelectedActor then moves the selection to its middle
 * member, found through Footprint and RowCentre. Follow, run once per frame, ends the selection
 * when one of its actors is gone, and does so through SelectActor so that the row is emptied too.
 */
#include "input/SelectionHud.h"

#include <algorithm>
#include <cmath>

#include "actors/GameActor.h"
#include "world/WorldManager.h"

bool SelectionHud::Gone(const GameActor* actor) {
  return !actor || !actor->gameObject()->activeInHierarchy() || actor->CurrHP() < 1;
}

void SelectionHud::SelectActor(GameActor* actor) {
  // The old actor is told first, so selecting the same actor again leaves it selected.
  if (GameActor* old = selectedActor.get()) old->Selected(false);
  multiSelected.clear();
  selectedActor = actor;
  if (actor) actor->Selected(true);
}

void SelectionHud::MultiSelectedActor() {
  if (multiSelected.empty()) return;
  // With no member in the middle, the earlier selection stays.
  if (GameActor* centre = RowCentre(multiSelected)) selectedActor = centre;
}

SelectionHud::RowFootprint SelectionHud::Footprint(const std::vector<GameActor*>& row) {
  RowFootprint f;
  if (row.empty()) return f;
  float minX = INFINITY, maxX = -INFINITY, minZ = INFINITY, maxZ = -INFINITY;
  for (GameActor* m : row) {
    engine::Vector3 p = m->transform().position();
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z), maxZ = std::max(maxZ, p.z);
  }
  // Tiles are 0.5 apart, hence the factor 2: x from 1.0 to 2.5 gives 3 + 1 = 4 tiles.
  f.w = static_cast<int>(std::floor((maxX - minX) * 2)) + 1;
  f.h = static_cast<int>(std::floor((maxZ - minZ) * 2)) + 1;
  f.centre = {(minX + maxX) / 2, row.front()->transform().position().y, (minZ + maxZ) / 2};
  // An even side has no middle tile: in that row the middle 1.75 becomes 1.5, where the second
  // member stands.
  if (f.w % 2 == 0) f.centre.x -= 0.25f;
  if (f.h % 2 == 0) f.centre.z -= 0.25f;
  return f;
}

GameActor* SelectionHud::RowCentre(const std::vector<GameActor*>& row) {
  // The member standing in the middle of the row's extent becomes the selected actor.
  engine::Vector3 c = Footprint(row).centre;
  for (GameActor* m : row) {
    engine::Vector3 p = m->transform().position();
    // The comparison is exact, so a row with a gap in its middle has no centre.
    if (p.x == c.x && p.z == c.z) return m;
  }
  return nullptr;
}

bool SelectionHud::CanFormRow() const {
  GameActor* s = selectedActor.get();
  return s && multiSelected.empty() && s->IsSelectRow() && HasRowNeighbour(*s);
}

bool SelectionHud::HasRowNeighbour(const GameActor& s) {
  WorldManager* world = WorldManager::WorldMgr;
  if (!world) return false;
  const std::string& name = s.SelectedName();
  // The grid's name test takes the row first, then the column.
  return world->IsFindName(name, s.TileY - 1, s.TileX) || world->IsFindName(name, s.TileY + 1, s.TileX) ||
         world->IsFindName(name, s.TileY, s.TileX - 1) || world->IsFindName(name, s.TileY, s.TileX + 1);
}

void SelectionHud::OnRow() {
  if (CanFormRow() && onRow) onRow();
}

void SelectionHud::Follow() {
  if (GameActor* r = reserveActor.get(); r && !r->gameObject()->activeInHierarchy()) reserveActor = nullptr;
  if (!selectedActor.get()) {
    multiSelected.clear();
    return;
  }
  bool ended = Gone(selectedActor.get()) ||
               std::any_of(multiSelected.begin(), multiSelected.end(), [](GameActor* m) { return Gone(m); });
  if (ended) SelectActor(nullptr);
}
