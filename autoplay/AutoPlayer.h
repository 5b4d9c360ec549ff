#pragma once
// A player that never tires. It works down a strategy's wants (Strategy.h) and gets each
// through the operations a player has: the shop's cards, dragging the bought actor and
// Confirm, taps that select, the HUD's Upgrade, Repair and RepairAll, the research slots and
// the upgrade window's Confirm, the nuclear button and its aim, the menu's save. It acts only
// by feeding the pointer, keys and text (PointerSteps) before each frame, never by changing
// the game's state, so a recording of an autoplayed game replays without it.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "autoplay/BaseMap.h"
#include "autoplay/PointerSteps.h"
#include "autoplay/Strategy.h"

class GameActor;

class AutoPlayer {
 public:
  explicit AutoPlayer(Strategy strategy);

  // Plays one frame of a running world: call before the frame, after its other input.
  void Feed();
  // The Command Center has fallen and the player has stopped.
  bool Finished() const { return finished; }
  // {"strategy", "waveReached", "wavesHeld", "kills", "purchases": {template: n}, "upgrades",
  //  "repairs", "researches": {type: level}, "strikes", "saves", "ended", "gameTime"}.
  nlohmann::json Summary(bool quit) const;

 private:
  enum class Status { Met, Acting, Short, Cannot };
  using Tile = BaseMap::Tile;
  using Want = Strategy::Want;

  void Decide();
  Status Consider(const Want& w);
  Status Miners(const Want& w);
  Status Place(const Want& w, const std::vector<Tile>& targets);
  Status Walls(const Want& w);
  Status Build(const Want& w);
  Status Research(const Want& w);
  Status Upgrade(const Want& w);
  Status Repair(const Want& w);
  Status RepairAll(const Want& w);
  Status Strike(const Want& w);
  Status Save(const Want& w);

  // Buys the template and places it on `target` (or, for a building, where the map finds it
  // room from ring `ring` on); false when it cannot be paid or is locked now.
  bool Buy(const std::string& templateName, std::optional<Tile> target, int ring);
  // Selects the actor with a tap, panning first when it is not in easy reach.
  void Select(GameActor* actor);
  // Scrolls the shop's list until the card is in sight.
  void ShowCard(const std::string& item);
  // Puts the zoom back to the one the player keeps.
  void KeepZoom();
  // Brings a ground point into the middle of the screen when it is not there already.
  void Reach(engine::Vector3 ground);
  // Closes what a plan left open (the shop, a card, the menu) and gives back a bought actor
  // nobody wants.
  void Tidy(const std::string& keepTemplate = "");
  // The tiles the strategy keeps for walls, turrets, soldiers and miners.
  std::set<Tile> Kept() const;
  bool Affords(int price, bool energy) const;

  Strategy strategy;
  PointerSteps hands;
  size_t acting = 0;            // the want whose plan runs
  std::vector<int> restUntil;   // per want: the frame before which it is not tried again
  int frame = 0;
  int nextDecision = 0;
  int idleLooks = 0;
  bool finished = false;
  double lastSave = 0;
  int failures = 0;
  std::string lastFailure;
  std::string lastMiss;  // where a bought actor stood instead of its tile

  std::map<std::string, int> purchases;
  std::map<std::string, int> researches;
  int upgrades = 0, repairs = 0, strikes = 0, saves = 0;
};
