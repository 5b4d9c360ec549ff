#pragma once
// The base as the autoplayer sees it: tiles counted in rings round the Command Center, the
// tiles a strategy keeps for walls, turrets, soldiers and miners, the free places for a
// building, and where the zombies crowd. It only reads the grid and the actors.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

class GameActor;

class BaseMap {
 public:
  using Tile = std::pair<int, int>;  // column, row

  // The Command Center's tile: the grid's centre.
  static Tile Centre();
  // Rings out from the centre (the larger of the column and row distances).
  static int Ring(Tile t);
  // The tiles of ring r, going round from the middle of its north side.
  static std::vector<Tile> RingTiles(int r);
  // `count` tiles spread evenly round ring r (the first at the middle of a side).
  static std::vector<Tile> Spread(int r, int count);
  static bool Inside(Tile t);
  static engine::Vector3 CentreOf(Tile t);

  // The tile's ground actors (buildings, units, zombies, mines), none when free.
  static bool Free(Tile t);
  // A living actor of the template ("S_Wall") stands on the tile.
  static bool Holds(Tile t, const std::string& templateName);
  // The template an actor was made from ("S_Wall").
  static std::string TemplateOf(const GameActor* actor);
  // Living, standing player actors of the template (not the one being placed).
  static std::vector<GameActor*> Standing(const std::string& templateName);
  static std::vector<GameActor*> Mines();
  // The eight tiles round a 1 x 1 actor's tile, nearest the centre first.
  static std::vector<Tile> Around(Tile t);
  // The tiles an actor would cover with its anchor on t.
  static std::vector<Tile> Footprint(const GameActor& actor, Tile t);

  // The nearest anchor from ring `from` outward where the actor fits, covering no tile of
  // `keep`; nothing when no ring up to 45 has one.
  static std::optional<Tile> PlaceFor(GameActor& actor, int from, const std::set<Tile>& keep);

  // The centre of the thickest crowd of zombies within `within` rings of the centre, and how
  // many living zombies stand within `reach` rings of it.
  static std::optional<std::pair<Tile, int>> Crowd(int within, int reach);
};
