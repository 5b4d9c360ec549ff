#pragma once
// Where the actor model reaches into the interface, which lives in a higher folder. The
// interface fills in each link when its windows exist; until then a link does nothing (or
// only records that it was asked), so actors never depend on windows being there.
#include <functional>

#include "base/UpgradeType.h"

class GameActor;

namespace actor_links {

struct Links {
  // Window_HUD.SelectActor with no actor: a selected actor died.
  std::function<void()> clearHudSelection;
  // Window_HUD.SelectActor with this actor: an upgrade put a new actor in the old one's place.
  std::function<void(GameActor*)> selectHudActor;
  // GUIController.OpenWindow(Extinction): the Command Center fell, the game is lost.
  std::function<void()> openExtinctionWindow;
  // Window_HUD.ActiveUpgradeInfo: the HUD shows an upgrade of the selection (a laboratory's
  // research, a veteran soldier's warrior conversion).
  std::function<void(UpgradeType)> activeUpgradeInfo;
  // Window_HUDBar.AddHPBar / SubHPBar: a floating hit-point bar for an actor.
  std::function<void(GameActor*)> addHpBar;
  std::function<void(GameActor*)> subHpBar;
  // GameController.Battle: an attack keeps the battle music on.
  std::function<void()> battle;
  // GameController.CommandCenter: the zombies' main target, or null outside a game.
  std::function<GameActor*()> commandCenter;
  // Window_Notices: one of the player's actors was hit (after the damage), or died of a hit.
  std::function<void(GameActor*)> playerHit;
  std::function<void(GameActor*)> playerLost;
};

// The links of this run; the interface sets them, tests may too.
Links& Current();

// Clears the HUD's selection (a selected actor died).
void ClearHudSelection();
// Selects the actor in the HUD.
void SelectHudActor(GameActor* actor);

// Shows a research of the selected laboratory in the HUD.
void ActiveUpgradeInfo(UpgradeType type);

// Shows or removes an actor's floating hit-point bar.
void AddHpBar(GameActor* actor);
void SubHpBar(GameActor* actor);

// Keeps the battle music on (nothing outside a game).
void Battle();
// The player's Command Center, or null outside a game.
GameActor* CommandCenter();

// Tells the interface of a hit on one of the player's actors, or of its death.
void PlayerHit(GameActor* actor);
void PlayerLost(GameActor* actor);

// Opens the extinction window; the request is counted even when no window can open yet.
void OpenExtinctionWindow();
// How many times the extinction window was asked for since the counter was last reset.
int ExtinctionRequests();
void ResetExtinctionRequests();

}  // namespace actor_links
