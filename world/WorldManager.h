#pragma once
// The tile grid every actor of a running game stands on. It converts between world positions
// and tiles, keeps per tile the actors covering it, and keeps two kinds of watch lists so that
// actors learn what comes near without searching: a tile's observers (actors with an aura,
// told when a ground actor enters or leaves) and its zombie observers (non-enemy actors within
// reach of a zombie standing there, filed by distance). It also answers the searches actors
// make: enemies in rings around a tile, a medic's patient, a neighbour to attack, area damage,
// and a zombie's next step toward a target or down the rings toward the centre.
//
// Every order and tie-break here decides which actor is chosen, and is part of the game.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/GameContext.h"
#include "base/ActorType.h"
#include "base/Tuple.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "world/TileActorList.h"
#include "world/TileCounts.h"
#include "world/WorldComponents.h"

class GridActor;

class WorldManager : public engine::ComponentT<WorldManager> {
 public:
  class TileInfo {
   public:
    // The air and ground actors whose footprint covers the tile, in order of arrival.
    TileActorList airActors;
    TileActorList actors;
    // Non-enemy actors whose zombie-watch square covers the tile, by Chebyshev distance
    // from their anchor tile to this one.
    std::map<int, std::vector<GridActor*>> zombieObservers;
    // Observer actors whose observer square covers the tile.
    std::vector<GridActor*> observers;

    int TileX = 0;
    int TileY = 0;
    engine::Vector3 centerPosition;
    // The ring around the centre tile on which this tile lies (0 at the centre).
    int PathLevel = 0;
    // Adjacent tiles, always in the order (x, y-1), (x-1, y), (x+1, y), (x, y+1),
    // (x-1, y-1), (x+1, y-1), (x-1, y+1), (x+1, y+1); those outside the grid left out.
    std::vector<TileInfo*> NeighborNodes;

    bool IsBlock() const { return !actors.empty(); }
    bool IsAir() const { return !airActors.empty(); }
    // How many actors of a side stand in the ground or air list: searches skip a crowded
    // tile of zombies without looking at each of them.
    int CountOf(ActorType type, bool air) const { return counts ? counts->Of(index, type, air) : 0; }

    // The actor now covers this tile (subscribes the tile to the actor's Comeout).
    void Goin(GridActor* actor);
    // The actor no longer covers this tile.
    void Comeout(GridActor* actor);
    void AddObserver(GridActor* actor);
    void RemoveObserver(GridActor* actor);
    void AddZombieObserver(GridActor* actor);
    void RemoveZombieObserver(GridActor* actor);
    // In the ground list, or failing that in the air list.
    bool Find(GridActor* actor) const;
    // Grows whenever the tile's actors or zombie-watch lists change.
    std::uint64_t Changes() const { return changes; }

   private:
    friend class WorldManager;
    TileCounts* counts = nullptr;  // the grid's counts, in which this tile is entry `index`
    size_t index = 0;
    void Count(GridActor* actor, bool air, int change);
    // Something a search reads has changed on this tile.
    void Touch() {
      ++changes;
      if (blockChanges) ++*blockChanges;
    }
    std::uint64_t changes = 0;
    std::uint64_t* blockChanges = nullptr;  // the change count of the block the tile lies in
    static void OnComeout(void* tile, GridActor* actor);
    // The grid is going away: every actor forgets this tile without being told it left.
    void Release();
  };

  // A step of the search for a way inward: the first tile to move to, and its cost.
  using PathCandidate = Tuple<TileInfo*, int>;

  // The grid of the running world; set when the component is created.
  static inline ContextPointer<WorldManager> WorldMgr;

  int TileXCount() const { return tileXCount; }
  int TileYCount() const { return tileYCount; }
  int OffsetX() const { return offsetX; }
  int OffsetY() const { return offsetY; }

  // The tile (x = column, y = row), or nullptr outside the grid.
  TileInfo* GetTileInfo(int x, int y);
  const TileInfo* GetTileInfo(int x, int y) const;
  bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < tileXCount && y < tileYCount; }
  // The column and row of a world position (integer part of twice x and z, toward zero).
  int TileXOf(float worldX) const;
  int TileYOf(float worldZ) const;

  // A grid of another size under the same world: every actor on the grid leaves it, the
  // tiles are built anew and the actors come back at their world positions (the centre of
  // the world stays the centre tile). The game never calls it; benchmarks use it for a
  // larger ground than the scene's.
  void ResizeGrid(int xCount, int yCount);

  // ---- occupancy ------------------------------------------------------------------
  engine::Vector3 GetCenterPosition(int x, int y) const;
  // Whether the actor could stand with its anchor on tile (x, y).
  bool IsAddActor(GridActor* actor, int x, int y);
  // The same for moving a group: tiles held by members of the group count as free.
  bool IsAddActor(GridActor* actor, int x, int y, const std::vector<GridActor*>& brothers);
  // Puts the actor on the tiles under its world position; with compulsion only the grid's
  // edges can refuse it.
  bool AddActor(GridActor* actor, bool isCompulsion);
  // Takes the actor off the grid and out of every watch list.
  void RemoveActor(GridActor* actor);
  // Here x is a row (a TileY) and y a column (a TileX).
  bool IsFindName(const std::string& selectedName, int x, int y);
  GridActor* GetSelectedActor(const std::string& selectedName, int x, int y);
  // Watch squares; called from AddActor and RemoveActor.
  void SetObserver(GridActor* actor, int range, bool isRemove);
  void SetZombieObserver(GridActor* actor, int range, bool isRemove);

  // ---- searches ---------------------------------------------------------------------
  // The first ground actor of the type met by the ring scan of radius range from (x, y).
  GridActor* FindActor(int x, int y, ActorType type, int range);
  // Every such actor in scan order, once per scanned tile it covers.
  std::vector<GridActor*> FindActors(int x, int y, ActorType type, int range);
  void FindActors(int x, int y, ActorType type, int range, std::vector<GridActor*>& out);
  // The wounded living player actor of skin missing the most hit points, the medic's own
  // tile left out.
  GridActor* MedicFindActor(int x, int y, int range);
  // Area damage to the living ground actors of the type in the rings around position.
  void AttackRange(engine::Vector3 position, int range, ActorType type, int attack);
  // A target on a tile adjacent to the pawn's anchor (air actors only when isAir).
  GridActor* FindTargetNeighbor(GridActor* pawn, ActorType type, bool isAir);
  std::vector<GridActor*> FindTargetNeighbors(GridActor* pawn, ActorType type, bool isAir);
  // A zombie's step toward the nearest target its tile's zombie-watch lists name.
  bool FindNextPosition(GridActor* my, ActorType type, int range, bool isAirAttack, engine::Vector3& position);
  // A zombie's step down the rings toward the target on the centre tile.
  bool TargetNextPosition(GridActor* pawn, GridActor* target, engine::Vector3& position);
  // Up to `range` sideways moves along the ring, then inward to pathLevel.
  std::optional<PathCandidate> FindPathLevel(TileInfo* tile, int pathLevel, int range);

  // ---- change stamps ----------------------------------------------------------------
  // A count that grows whenever the actors or zombie-watch lists of a tile within `reach`
  // tiles of (x, y) change (kept per block of tiles, so it may also grow for a change a
  // little farther off). A search that found nothing finds nothing again while it stays.
  std::uint64_t ChangeStamp(int x, int y, int reach) const;

 protected:
  friend void ::RegisterWorldComponents(engine::ComponentRegistry& registry);

  void Awake() override;
  void OnDestroy() override;

  // Settings of the world scene.
  int tileXCount = 100;
  int tileYCount = 100;

 private:
  // The adjacent tiles of a tile, in the order of NeighborNodes.
  static constexpr int kNeighbors = 8;
  static constexpr int kNeighborX[kNeighbors] = {0, -1, 1, 0, -1, 1, -1, 1};
  static constexpr int kNeighborY[kNeighbors] = {-1, 0, 0, 1, -1, -1, 1, 1};
  // A tile named by place, for searches that read the dense tables before any tile.
  struct Place {
    int x, y;
  };
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(tileXCount) + static_cast<size_t>(x); }
  TileInfo& TileAt(Place p) { return tileInfos[Index(p.x, p.y)]; }
  // The ring of a tile around the centre tile (its PathLevel).
  int PathLevelAt(int x, int y) const;
  // The adjacent tiles of `from` inside the grid that no ground actor stands on, in the
  // order of NeighborNodes, read from the counts alone.
  struct FreeNeighbors {
    std::array<Place, kNeighbors> places;
    int count = 0;
    const Place* begin() const { return places.data(); }
    const Place* end() const { return places.data() + count; }
  };
  FreeNeighbors FreeNeighborsOf(Place from) const;
  // FindPathLevel by place: the first tile to move to and the cost.
  struct PathStep {
    Place first;
    int cost;
  };
  std::optional<PathStep> FindPathLevelAt(Place from, int pathLevel, int range) const;
  void BuildGrid();
  // Visits the tiles of rings 0 .. radius-1 around (x, y) in scan order, by their index into
  // the grid's tables; visit returns true to stop. Tiles outside the grid are skipped.
  template <typename Visit>
  void RingScanIndices(int x, int y, int radius, Visit&& visit) const;
  // The same with the tiles themselves, passing over tiles on which no ground actor of the
  // type stands (every search by ring wants one side).
  template <typename Visit>
  void RingScanFor(int x, int y, int radius, ActorType type, Visit&& visit);
  // Moves an actor's grid registration to one tile (the zombie step).
  void StepTo(GridActor* actor, TileInfo& tile, engine::Vector3& position);
  // Registers (or removes) the watch squares the actor keeps at its anchor tile: the
  // zombie-watch square of a non-enemy, the observer square of an observer.
  void SetWatchSquares(GridActor* actor, bool isRemove);
  // Range damage may kill and so change the lists it walks; each nesting level of it keeps
  // its own copy of a tile's actors.
  std::vector<std::vector<GridActor*>> attackScratch;
  int attackDepth = 0;

  int offsetX = 0;
  int offsetY = 0;
  // Change counts of square blocks of kBlockSide tiles, row by row.
  static constexpr int kBlockSide = 8;
  int blockColumns = 0;
  std::vector<std::uint64_t> blockChanges;
  // tileYCount rows of tileXCount columns; tile (x, y) at y * tileXCount + x.
  std::vector<TileInfo> tileInfos;
  TileCounts tileCounts;  // indexed as tileInfos
};
