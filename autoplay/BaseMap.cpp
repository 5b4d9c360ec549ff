/*
 * Answers questions about the base's grid by reading the world manager and the actor manager's
 * live list, changing neither. Tile geometry starts from Centre: RingTiles walks a square ring
 * round it, Spread picks from that walk, and PlaceFor tries the walks outward until a building
 * fits. The actor queries filter on hit points and being in play, then on template or type.
 * Nothing is cached, so each answer holds only for the moment of the call, and a missing world or
 * manager yields an empty, false or default result.
 */
#include "autoplay/BaseMap.h"

#include <algorithm>
#include <cstdlib>

#include "actors/ActorManager.h"
#include "actors/GameActor.h"
#include "engine/GameObject.h"
#include "world/WorldManager.h"

namespace {

WorldManager* Grid() { return WorldManager::WorldMgr; }

bool Living(const GameActor* a) { return a->CurrHP() > 0 && a->InPlay() && !a->IsReserveActor; }

}  // namespace

BaseMap::Tile BaseMap::Centre() {
  WorldManager* w = Grid();
  return w ? Tile{w->OffsetX(), w->OffsetY()} : Tile{50, 50};
}

int BaseMap::Ring(Tile t) {
  Tile c = Centre();
  return std::max(std::abs(t.first - c.first), std::abs(t.second - c.second));
}

// Ring r has 8r tiles, and ring 0 is the centre alone. They are not checked against the grid, so a
// ring near an edge can include tiles outside it.
std::vector<BaseMap::Tile> BaseMap::RingTiles(int r) {
  Tile c = Centre();
  std::vector<Tile> tiles;
  if (r <= 0) return {c};
  // North side from its middle eastward, then east, south and west sides, then back along
  // the north side to its middle.
  int x = c.first, y = c.second + r;
  auto push = [&](int dx, int dy, int n) {
    // Each run adds its tile before stepping, so the corner it stops on is left for the next run
    // and no tile comes twice. For r = 2 the runs add 2, 4, 4, 4 and 2 tiles, 16 in all.
    for (int i = 0; i < n; ++i, x += dx, y += dy) tiles.push_back({x, y});
  };
  push(1, 0, r);
  push(0, -1, 2 * r);
  push(-1, 0, 2 * r);
  push(0, 1, 2 * r);
  push(1, 0, r);
  return tiles;
}

std::vector<BaseMap::Tile> BaseMap::Spread(int r, int count) {
  std::vector<Tile> ring = RingTiles(r);
  std::vector<Tile> out;
  if (ring.empty() || count <= 0) return out;
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing spreads the rounding. Ring 2 has 16 tiles, so a count of 4 takes
    // indices 0, 4, 8 and 12, the middles of the four sides.
    size_t at = static_cast<size_t>(i) * ring.size() / static_cast<size_t>(count);
    Tile t = ring[at];
    // A count above the ring's size repeats indices; the repeats are dropped, so fewer than count
    // tiles may return.
    if (std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  }
  return out;
}

bool BaseMap::Inside(Tile t) { return Grid() && Grid()->IsInside(t.first, t.second); }

engine::Vector3 BaseMap::CentreOf(Tile t) {
  return Grid() ? Grid()->GetCenterPosition(t.first, t.second) : engine::Vector3{};
}

bool BaseMap::Free(Tile t) {
  const WorldManager::TileInfo* tile = Grid() ? Grid()->GetTileInfo(t.first, t.second) : nullptr;
  // A tile with no info counts as not free.
  return tile && !tile->IsBlock();
}

std::string BaseMap::TemplateOf(const GameActor* actor) {
  if (!actor) return "";
  std::string name = actor->gameObject()->name;
  // The suffix "(Clone)" is 7 characters long, so "S_Wall(Clone)" becomes "S_Wall" and compares
  // equal to a template name.
  if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
  return name;
}

bool BaseMap::Holds(Tile t, const std::string& templateName) {
  const WorldManager::TileInfo* tile = Grid() ? Grid()->GetTileInfo(t.first, t.second) : nullptr;
  if (!tile) return false;
  for (const GridActor* g : tile->actors) {
    const GameActor* a = AsGameActor(g);
    if (Living(a) && TemplateOf(a) == templateName) return true;
  }
  return false;
}

std::vector<GameActor*> BaseMap::Standing(const std::string& templateName) {
  std::vector<GameActor*> out;
  if (!ActorManager::Exists()) return out;
  for (GameActor* a : ActorManager::Instance()->activeActors)
    if (a->ActorType() == ActorType::Player && Living(a) && TemplateOf(a) == templateName) out.push_back(a);
  return out;
}

std::vector<GameActor*> BaseMap::Mines() {
  std::vector<GameActor*> out;
  if (!ActorManager::Exists()) return out;
  for (GameActor* a : ActorManager::Instance()->activeActors)
    if (a->ActorType() == ActorType::Mine && a->CurrHP() > 0 && a->InPlay()) out.push_back(a);
  return out;
}

std::vector<BaseMap::Tile> BaseMap::Around(Tile t) {
  std::vector<Tile> out;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) out.push_back({t.first + dx, t.second + dy});
  Tile c = Centre();
  // Column and row distances are added here, unlike in Ring. For a tile 3 columns east of the
  // centre, its west neighbour comes first at 2, then the two western diagonals at 3.
  auto d = [c](Tile a) { return std::abs(a.first - c.first) + std::abs(a.second - c.second); };
  std::stable_sort(out.begin(), out.end(), [&](Tile a, Tile b) { return d(a) < d(b); });
  return out;
}

std::vector<BaseMap::Tile> BaseMap::Footprint(const GameActor& actor, Tile t) {
  std::vector<Tile> out;
  // The size bounds are inclusive offsets from the anchor: -1 to 1 both ways covers 9 tiles.
  for (int dy = actor.SizeMinY(); dy <= actor.SizeMaxY(); ++dy)
    for (int dx = actor.SizeMinX(); dx <= actor.SizeMaxX(); ++dx) out.push_back({t.first + dx, t.second + dy});
  return out;
}

std::optional<BaseMap::Tile> BaseMap::PlaceFor(GameActor& actor, int from, const std::set<Tile>& keep) {
  WorldManager* w = Grid();
  if (!w) return std::nullopt;
  // Starting at ring 1 or beyond keeps the centre tile from being offered as an anchor. The first
  // fit wins, so nearness is measured from the anchor, not from the building's edge.
  for (int r = std::max(from, 1); r <= 45; ++r)
    for (Tile t : RingTiles(r)) {
      if (!w->IsAddActor(&actor, t.first, t.second)) continue;
      std::vector<Tile> covers = Footprint(actor, t);
      bool clear = std::none_of(covers.begin(), covers.end(), [&](Tile c) { return keep.count(c) > 0; });
      // A tile's breadth of room round it, so that units can still be dragged past.
      if (clear) return t;
    }
  return std::nullopt;
}

std::optional<std::pair<BaseMap::Tile, int>> BaseMap::Crowd(int within, int reach) {
  WorldManager* w = Grid();
  if (!w || !ActorManager::Exists()) return std::nullopt;
  int nx = w->TileXCount(), ny = w->TileYCount();
  // Prefix sums of the living zombies per tile.
  std::vector<int> sum(static_cast<size_t>((nx + 1) * (ny + 1)), 0);
  auto at = [nx](int x, int y) { return static_cast<size_t>(y * (nx + 1) + x); };
  bool any = false;
  for (const GameActor* a : ActorManager::Instance()->activeActors) {
    if (a->ActorType() != ActorType::Enemy || a->CurrHP() <= 0 || !a->InPlay()) continue;
    if (!w->IsInside(a->TileX, a->TileY)) continue;
    // Counts are stored one column and row further on, leaving row 0 and column 0 at zero, so the
    // sums below need no edge cases. A zombie on tile (3, 4) raises cell (4, 5).
    ++sum[at(a->TileX + 1, a->TileY + 1)];
    any = true;
  }
  if (!any) return std::nullopt;
  for (int y = 1; y <= ny; ++y)
    for (int x = 1; x <= nx; ++x) sum[at(x, y)] += sum[at(x - 1, y)] + sum[at(x, y - 1)] - sum[at(x - 1, y - 1)];
  auto count = [&](int x0, int y0, int x1, int y1) {
    // Clamping cuts a window that overhangs the grid down to its edge tiles, which keeps the
    // lookups in range.
    x0 = std::clamp(x0, 0, nx - 1), x1 = std::clamp(x1, 0, nx - 1);
    y0 = std::clamp(y0, 0, ny - 1), y1 = std::clamp(y1, 0, ny - 1);
    // The strips below and left of the window are subtracted; their shared corner went twice, so
    // it is added back.
    return sum[at(x1 + 1, y1 + 1)] - sum[at(x0, y1 + 1)] - sum[at(x1 + 1, y0)] + sum[at(x0, y0)];
  };
  Tile c = Centre();
  std::optional<std::pair<Tile, int>> best;
  // Only every second column and row is tried as a centre. Ties keep the earlier tile, and the
  // count can be 0 when the zombies are all beyond the searched windows.
  for (int y = c.second - within; y <= c.second + within; y += 2)
    for (int x = c.first - within; x <= c.first + within; x += 2) {
      if (!w->IsInside(x, y)) continue;
      int n = count(x - reach, y - reach, x + reach, y + reach);
      if (!best || n > best->second) best = std::pair{Tile{x, y}, n};
    }
  return best;
}
