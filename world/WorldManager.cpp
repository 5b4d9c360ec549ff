/*
 * Owns the tile grid and maps world positions to tiles, two tiles to a world unit with the origin
 * on the middle tile. AddActor checks the target, takes the actor off its old tiles, enters it on
 * the new ones and lays its watch squares; RemoveActor undoes this. The tiles do the listing and
 * the telling, while this class decides which tiles are concerned. Tiles are reached by pointer
 * from neighbours, events and slots, so the grid may be rebuilt only while no actor stands on it,
 * as ResizeGrid arranges.
 */
#include "world/WorldManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "world/GridActor.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace {

// Bounds that keep tile arithmetic far from integer overflow.
constexpr float kFarAway = 1.0e9f;
// The largest grid side a world scene may ask for.
constexpr int kMaxTiles = 4096;

// The integer part of v, toward zero; a position that is not a number lies far off the grid.
int TruncateToward0(float v) {
  // NaN compares false with both bounds, so it must be caught before them; converting it, or a
  // value too large for int, is undefined.
  if (std::isnan(v)) return -static_cast<int>(kFarAway);
  if (v > kFarAway) return static_cast<int>(kFarAway);
  if (v < -kFarAway) return -static_cast<int>(kFarAway);
  return static_cast<int>(v);
}

}  // namespace

void WorldManager::Awake() {
  BuildGrid();
  // Published last, so whoever finds the manager through WorldMgr finds a finished grid.
  WorldMgr = this;
}

void WorldManager::OnDestroy() {
  // Actors that outlive the grid would otherwise keep pointers to its tiles in their Comeout
  // events and slots.
  for (TileInfo& tile : tileInfos) tile.Release();
  if (WorldMgr == this) WorldMgr = nullptr;
}

void WorldManager::BuildGrid() {
  if (tileXCount < 1 || tileYCount < 1 || tileXCount > kMaxTiles || tileYCount > kMaxTiles) {
    engine::Debug::LogError("WorldManager grid size " + std::to_string(tileXCount) + " x " + std::to_string(tileYCount) +
                            " is not usable; using 100 x 100");
    tileXCount = tileYCount = 100;
  }
  offsetX = tileXCount / 2;
  offsetY = tileYCount / 2;
  // From here on the vector must not be resized: NeighborNodes, filled below, points into it, also
  // to tiles whose own fields are not set yet.
  tileInfos.assign(static_cast<size_t>(tileXCount) * static_cast<size_t>(tileYCount), TileInfo{});
  tileCounts.Reset(tileInfos.size());
  // Rounded up, so a partly filled block at the edge gets its own counter.
  blockColumns = (tileXCount + kBlockSide - 1) / kBlockSide;
  blockChanges.assign(static_cast<size_t>(blockColumns) * static_cast<size_t>((tileYCount + kBlockSide - 1) / kBlockSide), 0);
  for (int y = 0; y < tileYCount; ++y) {
    for (int x = 0; x < tileXCount; ++x) {
      TileInfo& tile = *GetTileInfo(x, y);
      tile.PathLevel = PathLevelAt(x, y);
      tile.counts = &tileCounts;
      tile.index = Index(x, y);
      tile.centerPosition = GetCenterPosition(x, y);
      tile.TileX = x;
      tile.TileY = y;
      tile.blockChanges = &blockChanges[static_cast<size_t>((y / kBlockSide) * blockColumns + x / kBlockSide)];
      tile.NeighborNodes.reserve(8);
      // Room for a small crowd, so that marching zombies do not grow lists frame by frame.
      tile.actors.reserve(8);
      for (int k = 0; k < kNeighbors; ++k)
        if (TileInfo* n = GetTileInfo(x + kNeighborX[k], y + kNeighborY[k])) tile.NeighborNodes.push_back(n);
    }
  }
}

void WorldManager::ResizeGrid(int xCount, int yCount) {
  // Collected before anything is removed, since removal changes the lists being walked. An actor
  // covering several tiles is found several times but kept once.
  std::vector<GridActor*> standing;
  for (TileInfo& tile : tileInfos)
    for (const TileActorList* list : {&tile.actors, &tile.airActors})
      for (GridActor* a : *list)
        if (std::find(standing.begin(), standing.end(), a) == standing.end()) standing.push_back(a);
  for (GridActor* a : standing) RemoveActor(a);
  tileXCount = xCount;
  tileYCount = yCount;
  BuildGrid();
  // Each actor keeps its world position and gets a new anchor from the new offsets. Occupancy is
  // not checked; one whose footprint no longer fits inside stays off the grid and is logged.
  for (GridActor* a : standing)
    if (!AddActor(a, true)) engine::Debug::LogError("WorldManager.ResizeGrid: " + a->gameObject()->name + " is off the new grid");
}

// Square rings around the middle tile: on a 100 x 100 grid, (53, 48) has level max(3, 2) = 3.
int WorldManager::PathLevelAt(int x, int y) const { return std::max(std::abs(x - offsetX), std::abs(y - offsetY)); }

WorldManager::TileInfo* WorldManager::GetTileInfo(int x, int y) {
  if (!IsInside(x, y)) return nullptr;
  return &tileInfos[Index(x, y)];
}

const WorldManager::TileInfo* WorldManager::GetTileInfo(int x, int y) const {
  return const_cast<WorldManager*>(this)->GetTileInfo(x, y);
}

// With offsetX 50, worldX 1.3 gives 2.6, cut to 2, so column 52, and -1.3 gives column 48. Cutting
// toward zero puts everything between -0.5 and 0.5 in the middle column.
int WorldManager::TileXOf(float worldX) const { return offsetX + TruncateToward0(2.0f * worldX); }
int WorldManager::TileYOf(float worldZ) const { return offsetY + TruncateToward0(2.0f * worldZ); }

// A number to compare with an earlier one for the same x, y and reach: equal means no counted
// change nearby. Whole blocks are summed, so a change just outside the square can alter it too.
// BuildGrid zeroes the counts, so compare stamps of one grid only.
std::uint64_t WorldManager::ChangeStamp(int x, int y, int reach) const {
  if (reach < 0) return 0;
  // Worked out in long long, because x plus a large reach could overflow an int.
  long long colFirst = std::max(0LL, static_cast<long long>(x) - reach), colLast = std::min<long long>(tileXCount - 1, static_cast<long long>(x) + reach);
  long long rowFirst = std::max(0LL, static_cast<long long>(y) - reach), rowLast = std::min<long long>(tileYCount - 1, static_cast<long long>(y) + reach);
  // Counts only grow, so their sum stays the same exactly when none of them changed.
  std::uint64_t sum = 0;
  for (long long by = rowFirst / kBlockSide; by <= rowLast / kBlockSide; ++by)
    for (long long bx = colFirst / kBlockSide; bx <= colLast / kBlockSide; ++bx)
      sum += blockChanges[static_cast<size_t>(by * blockColumns + bx)];
  return sum;
}

engine::Vector3 WorldManager::GetCenterPosition(int x, int y) const {
  return {static_cast<float>(x - offsetX) * 0.5f, 0.0f, static_cast<float>(y - offsetY) * 0.5f};
}

// Whether the whole footprint lies inside the grid and is free in the actor's own layer, ground or
// air. Tiles it already stands on pass, so it can shift by one tile and overlap its old place.
bool WorldManager::IsAddActor(GridActor* actor, int x, int y) {
  if (!actor) return false;
  for (int row = y + actor->SizeMinY(); row <= y + actor->SizeMaxY(); ++row) {
    for (int col = x + actor->SizeMinX(); col <= x + actor->SizeMaxX(); ++col) {
      TileInfo* tile = GetTileInfo(col, row);
      if (!tile) return false;
      const TileActorList& holders = actor->IsAir() ? tile->airActors : tile->actors;
      if (!holders.empty() && !holders.Contains(actor)) return false;
    }
  }
  return true;
}

// Looks at the ground lists alone. One brother on a tile is enough for it to pass, and the actor
// itself counts as a stranger unless it is among the brothers.
bool WorldManager::IsAddActor(GridActor* actor, int x, int y, const std::vector<GridActor*>& brothers) {
  if (!actor) return false;
  // Tiles outside the grid are skipped, so only the part inside is walked.
  int rowFirst = std::max(0, y + actor->SizeMinY()), rowLast = std::min(tileYCount - 1, y + actor->SizeMaxY());
  int colFirst = std::max(0, x + actor->SizeMinX()), colLast = std::min(tileXCount - 1, x + actor->SizeMaxX());
  for (int row = rowFirst; row <= rowLast; ++row) {
    for (int col = colFirst; col <= colLast; ++col) {
      TileInfo* tile = GetTileInfo(col, row);
      if (tile->actors.empty()) continue;
      bool heldByGroup = std::any_of(tile->actors.begin(), tile->actors.end(), [&](GridActor* a) {
        return std::find(brothers.begin(), brothers.end(), a) != brothers.end();
      });
      if (!heldByGroup) return false;
    }
  }
  return true;
}

bool WorldManager::AddActor(GridActor* actor, bool isCompulsion) {
  if (!actor) return false;
  if (actor->SizeMinX() > actor->SizeMaxX() || actor->SizeMinY() > actor->SizeMaxY()) {
    // It would cover no tile, yet keep watch squares that nothing could ever take back.
    engine::Debug::LogError("WorldManager.AddActor footprint covers no tile: " + actor->gameObject()->name);
    return false;
  }
  engine::Vector3 p = actor->transform().position();
  int x = TileXOf(p.x);
  int y = TileYOf(p.z);
  if (isCompulsion) {
    // Two opposite corners suffice because the footprint is a rectangle with min not above max, as
    // checked above. The entry loop relies on this and does not test for null.
    if (!IsInside(x + actor->SizeMinX(), y + actor->SizeMinY()) || !IsInside(x + actor->SizeMaxX(), y + actor->SizeMaxY()))
      return false;
  } else if (!IsAddActor(actor, x, y)) {
    return false;
  }
  // Leave the old tiles first; the watch squares are keyed by the old anchor.
  if (actor->CallComeout()) SetWatchSquares(actor, true);
  for (int row = y + actor->SizeMinY(); row <= y + actor->SizeMaxY(); ++row)
    for (int col = x + actor->SizeMinX(); col <= x + actor->SizeMaxX(); ++col) GetTileInfo(col, row)->Goin(actor);
  // The new anchor must be set before the watch squares are laid, since their position and keys
  // come from it.
  actor->TileX = x;
  actor->TileY = y;
  SetWatchSquares(actor, false);
  return true;
}

void WorldManager::RemoveActor(GridActor* actor) {
  if (!actor) return;
  actor->CallComeout();
  // The anchor still holds the old tile, which is how the squares are found again. If the actor
  // watches nothing, no entry is erased.
  SetWatchSquares(actor, true);
}

// Removal finds the same tiles only if side, observer flag, range and anchor are as they were when
// the squares were laid.
void WorldManager::SetWatchSquares(GridActor* actor, bool isRemove) {
  if (actor->ActorType() != ActorType::Enemy) SetZombieObserver(actor, 5, isRemove);
  if (actor->IsObserver()) SetObserver(actor, actor->ObserverRange(), isRemove);
}

bool WorldManager::IsFindName(const std::string& selectedName, int x, int y) {
  return GetSelectedActor(selectedName, x, y) != nullptr;
}

GridActor* WorldManager::GetSelectedActor(const std::string& selectedName, int x, int y) {
  // x is the row and y the column.
  TileInfo* tile = GetTileInfo(y, x);
  if (!tile) return nullptr;
  // Flying actors are not searched; among several matches the earliest arrival wins.
  for (GridActor* a : tile->actors)
    if (a->SelectedName() == selectedName) return a;
  return nullptr;
}

void WorldManager::SetObserver(GridActor* actor, int range, bool isRemove) {
  if (!actor || range < 0) return;
  // Clipped to the grid: anchor column 2 with range 5 covers columns 0 to 7.
  int rowFirst = std::max(0, actor->TileY - range), rowLast = std::min(tileYCount - 1, actor->TileY + range);
  int colFirst = std::max(0, actor->TileX - range), colLast = std::min(tileXCount - 1, actor->TileX + range);
  for (int row = rowFirst; row <= rowLast; ++row) {
    for (int col = colFirst; col <= colLast; ++col) {
      TileInfo& tile = *GetTileInfo(col, row);
      if (isRemove) tile.RemoveObserver(actor);
      else tile.AddObserver(actor);
    }
  }
}

void WorldManager::SetZombieObserver(GridActor* actor, int range, bool isRemove) {
  if (!actor) return;
  // Half the longer side of the footprint widens the square, in whole tiles: offsets 0 to 2 add 1,
  // so range 5 reaches 6, while 0 to 1 adds nothing.
  int reach = range + std::max(std::abs(actor->SizeMinX() - actor->SizeMaxX()) / 2,
                               std::abs(actor->SizeMinY() - actor->SizeMaxY()) / 2);
  if (reach < 0) return;
  int rowFirst = std::max(0, actor->TileY - reach), rowLast = std::min(tileYCount - 1, actor->TileY + reach);
  int colFirst = std::max(0, actor->TileX - reach), colLast = std::min(tileXCount - 1, actor->TileX + reach);
  for (int row = rowFirst; row <= rowLast; ++row) {
    for (int col = colFirst; col <= colLast; ++col) {
      TileInfo& tile = *GetTileInfo(col, row);
      if (isRemove) tile.RemoveZombieObserver(actor);
      else tile.AddZombieObserver(actor);
    }
  }
}
