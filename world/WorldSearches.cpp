// The searches actors make on the grid: ring scans for enemies and patients, neighbours to
// attack, area damage, and the two ways a zombie takes a step.
#include <algorithm>
#include <cstdlib>

#include "world/GridActor.h"
#include "world/WorldManager.h"

using TileInfo = WorldManager::TileInfo;

namespace {

int Chebyshev(int x1, int y1, int x2, int y2) { return std::max(std::abs(x1 - x2), std::abs(y1 - y2)); }

}  // namespace

// Ring i is the border of the square from (x - i, y - i) to (x + i, y + i). Within a ring the
// rows go downward; the first and last rows are walked left to right, the rows between give
// only their two ends, left one first. Rings that miss the grid entirely are not walked.
template <typename Visit>
void WorldManager::RingScanIndices(int x, int y, int radius, Visit&& visit) const {
  const long long cx = x, cy = y, w = tileXCount, h = tileYCount;
  long long nearest = std::max({0LL, -cx, cx - (w - 1), -cy, cy - (h - 1)});
  long long farthest = std::max({cx, (w - 1) - cx, cy, (h - 1) - cy});
  long long last = std::min<long long>(radius - 1, farthest);
  auto tile = [this](long long col, long long row) { return static_cast<size_t>(row * tileXCount + col); };
  for (long long i = nearest; i <= last; ++i) {
    long long top = cy - i, bottom = cy + i, left = cx - i, right = cx + i;
    long long rowFirst = std::max(0LL, top), rowLast = std::min(h - 1, bottom);
    for (long long row = rowFirst; row <= rowLast; ++row) {
      if (row == top || row == bottom) {
        for (long long col = std::max(0LL, left); col <= std::min(w - 1, right); ++col)
          if (visit(tile(col, row))) return;
      } else {
        if (left >= 0 && visit(tile(left, row))) return;
        if (right < w && visit(tile(right, row))) return;
      }
    }
  }
}

template <typename Visit>
void WorldManager::RingScanFor(int x, int y, int radius, ActorType type, Visit&& visit) {
  RingScanIndices(x, y, radius, [&](size_t i) { return tileCounts.Of(i, type, false) > 0 && visit(tileInfos[i]); });
}

GridActor* WorldManager::FindActor(int x, int y, ActorType type, int range) {
  GridActor* found = nullptr;
  RingScanFor(x, y, range, type, [&](TileInfo& tile) {
    for (GridActor* a : tile.actors) {
      if (a->ActorType() == type) {
        found = a;
        return true;
      }
    }
    return false;
  });
  return found;
}

std::vector<GridActor*> WorldManager::FindActors(int x, int y, ActorType type, int range) {
  std::vector<GridActor*> out;
  FindActors(x, y, type, range, out);
  return out;
}

void WorldManager::FindActors(int x, int y, ActorType type, int range, std::vector<GridActor*>& out) {
  out.clear();
  RingScanFor(x, y, range, type, [&](TileInfo& tile) {
    for (GridActor* a : tile.actors)
      if (a->ActorType() == type) out.push_back(a);
    return false;
  });
}

GridActor* WorldManager::MedicFindActor(int x, int y, int range) {
  GridActor* best = nullptr;
  int bestMissing = 0;
  RingScanFor(x, y, range, ActorType::Player, [&](TileInfo& tile) {
    if (tile.TileX == x && tile.TileY == y) return false;  // the medic's own tile
    for (GridActor* a : tile.actors) {
      if (a->ActorType() != ActorType::Player || a->Material() != ActorMatrial::skin) continue;
      int missing = a->HP() - a->CurrHP();
      if (missing > bestMissing) {
        best = a;
        bestMissing = missing;
      }
    }
    return false;
  });
  return best;
}

void WorldManager::AttackRange(engine::Vector3 position, int range, ActorType type, int attack) {
  if (range <= 0) return;
  int x = TileXOf(position.x);
  int y = TileYOf(position.z);
  // A hit may kill and so take actors off the tile being walked: walk a copy of each tile's
  // list as it was when the tile was reached.
  if (attackScratch.size() <= static_cast<size_t>(attackDepth)) attackScratch.resize(static_cast<size_t>(attackDepth) + 1);
  ++attackDepth;
  // Only actors of the type are hit, so tiles without one are passed over.
  RingScanFor(x, y, range, type, [&](TileInfo& tile) {
    std::vector<GridActor*>& standing = attackScratch[static_cast<size_t>(attackDepth) - 1];
    standing.assign(tile.actors.begin(), tile.actors.end());
    for (GridActor* a : standing)
      if (a->ActorType() == type && a->CurrHP() > 0) a->Hit(attack);
    return false;
  });
  --attackDepth;
}

GridActor* WorldManager::FindTargetNeighbor(GridActor* pawn, ActorType type, bool isAir) {
  if (!pawn || !IsInside(pawn->TileX, pawn->TileY)) return nullptr;
  const int x = pawn->TileX, y = pawn->TileY;
  // The counts are read first; a tile itself only when an actor of the type stands on it.
  auto first = [&](int tx, int ty, bool air) -> GridActor* {
    if (!IsInside(tx, ty) || tileCounts.Of(Index(tx, ty), type, air) == 0) return nullptr;
    const TileInfo& tile = TileAt({tx, ty});
    for (GridActor* a : air ? tile.airActors : tile.actors)
      if (a->ActorType() == type) return a;
    return nullptr;
  };
  for (int k = 0; k < kNeighbors; ++k)
    if (GridActor* a = first(x + kNeighborX[k], y + kNeighborY[k], false)) return a;
  if (!isAir) return nullptr;
  if (GridActor* a = first(x, y, true)) return a;
  for (int k = 0; k < kNeighbors; ++k)
    if (GridActor* a = first(x + kNeighborX[k], y + kNeighborY[k], true)) return a;
  return nullptr;
}

std::vector<GridActor*> WorldManager::FindTargetNeighbors(GridActor* pawn, ActorType type, bool isAir) {
  std::vector<GridActor*> out;
  if (!pawn) return out;
  TileInfo* own = GetTileInfo(pawn->TileX, pawn->TileY);
  if (!own) return out;
  for (TileInfo* n : own->NeighborNodes)
    for (GridActor* a : n->actors)
      if (a->ActorType() == type) out.push_back(a);
  if (isAir) {
    for (TileInfo* n : own->NeighborNodes)
      for (GridActor* a : n->airActors)
        if (a->ActorType() == type) out.push_back(a);
  }
  return out;
}

WorldManager::FreeNeighbors WorldManager::FreeNeighborsOf(Place from) const {
  FreeNeighbors free;
  for (int k = 0; k < kNeighbors; ++k) {
    const Place n{from.x + kNeighborX[k], from.y + kNeighborY[k]};
    if (IsInside(n.x, n.y) && tileCounts.Standing(Index(n.x, n.y)) == 0) free.places[static_cast<size_t>(free.count++)] = n;
  }
  return free;
}

bool WorldManager::FindNextPosition(GridActor* my, ActorType type, int range, bool isAirAttack, engine::Vector3& position) {
  if (!my || !IsInside(my->TileX, my->TileY)) return false;
  // No watcher on the tile: nothing to walk toward, and the tile need not be read.
  if (tileCounts.Watchers(Index(my->TileX, my->TileY)) == 0) return false;
  TileInfo* own = GetTileInfo(my->TileX, my->TileY);
  // The nearest watcher first: keys are distances, read in ascending order.
  GridActor* target = nullptr;
  for (auto it = own->zombieObservers.lower_bound(0); it != own->zombieObservers.end() && it->first <= range && !target; ++it) {
    for (GridActor* a : it->second) {
      if (a->ActorType() == type && (!a->IsAir() || isAirAttack)) {
        target = a;
        break;
      }
    }
  }
  if (!target) return false;
  int d = Chebyshev(my->TileX, my->TileY, target->TileX, target->TileY);
  int bestMax = d, bestMin = d;
  std::optional<Place> chosen;
  for (const Place& n : FreeNeighborsOf({my->TileX, my->TileY})) {
    int dx = std::abs(n.x - target->TileX), dy = std::abs(n.y - target->TileY);
    int mx = std::max(dx, dy), mn = std::min(dx, dy);
    if (mx <= bestMax && mn <= bestMin) {  // on equality the later neighbour wins
      chosen = n;
      bestMax = mx;
      bestMin = mn;
    }
  }
  if (!chosen) return false;
  StepTo(my, TileAt(*chosen), position);
  return true;
}

bool WorldManager::TargetNextPosition(GridActor* pawn, GridActor* target, engine::Vector3& position) {
  if (!pawn || !target) return false;
  TileInfo* centre = GetTileInfo(offsetX, offsetY);
  if (!centre || !centre->Find(target)) return false;
  const Place here{pawn->TileX, pawn->TileY};
  if (!IsInside(here.x, here.y)) return false;
  const int hereLevel = PathLevelAt(here.x, here.y);
  int d = Chebyshev(pawn->TileX, pawn->TileY, target->TileX, target->TileY);
  std::optional<Place> step, sideways;
  for (const Place& n : FreeNeighborsOf(here)) {
    const int level = PathLevelAt(n.x, n.y);
    if (level == d - 1) {
      step = n;
      break;
    }
    if (level == hereLevel) sideways = n;
  }
  if (!step && sideways) {
    std::optional<PathStep> around = FindPathLevelAt(here, d - 1, 2);
    step = around ? around->first : *sideways;
  }
  if (!step) return false;
  StepTo(pawn, TileAt(*step), position);
  return true;
}

std::optional<WorldManager::PathCandidate> WorldManager::FindPathLevel(TileInfo* tile, int pathLevel, int range) {
  if (!tile) return std::nullopt;
  std::optional<PathStep> found = FindPathLevelAt({tile->TileX, tile->TileY}, pathLevel, range);
  if (!found) return std::nullopt;
  return PathCandidate(&TileAt(found->first), found->cost);
}

std::optional<WorldManager::PathStep> WorldManager::FindPathLevelAt(Place from, int pathLevel, int range) const {
  std::optional<PathStep> best;
  const int fromLevel = PathLevelAt(from.x, from.y);
  for (const Place& n : FreeNeighborsOf(from)) {
    const int level = PathLevelAt(n.x, n.y);
    std::optional<PathStep> noted;
    if (level == pathLevel) {
      noted = PathStep{n, range + 1};
    } else if (range > 0 && level == fromLevel) {
      if (std::optional<PathStep> further = FindPathLevelAt(n, pathLevel, range - 1))
        noted = PathStep{n, range + further->cost + 1};
    }
    if (noted && (!best || noted->cost < best->cost)) best = noted;
  }
  return best;
}

void WorldManager::StepTo(GridActor* actor, TileInfo& tile, engine::Vector3& position) {
  // Zombies keep no watch squares; any other actor moved this way keeps its squares keyed
  // by its new anchor, so that they can be taken back later.
  bool keepsWatch = actor->ActorType() != ActorType::Enemy || actor->IsObserver();
  if (actor->CallComeout() && keepsWatch) SetWatchSquares(actor, true);
  tile.Goin(actor);
  actor->TileX = tile.TileX;
  actor->TileY = tile.TileY;
  if (keepsWatch) SetWatchSquares(actor, false);
  position = tile.centerPosition;
}
