#pragma once
// Where the actor model reaches into the interface, which lives in a higher folder. The
// interface fills in each link when its windows exist; until then a link does nothing (or
// only records that it was asked), so actors never depend on windows being there.
#include <functional>

#include "actors/UpgradeType.h"

class GameActor;

namespace actor_links {

struct Links {
  // Window_HUD.SelectActor with no actor: a selected actor died.
  std::function<void()> clearHudSelection;
  // GUIController.OpenWindow(Extinction): the Command Center fell, the game is lost.
  std::function<void()> openExtinctionWindow;
  // Window_HUD.SelectActor: an actor to select (a soldier's new warrior).
  std::function<void(GameActor*)> selectHudActor;
  // Window_HUD.ActiveUpgradeInfo: the HUD offers an upgrade of the selection (the warrior).
  std::function<void(UpgradeType)> showHudUpgrade;
  // Window_HUDBar.AddHPBar / SubHPBar: a floating hit-point bar for an actor.
  std::function<void(GameActor*)> addHpBar;
  std::function<void(GameActor*)> subHpBar;
};

// The links of this run; the interface sets them, tests may too.
Links& Current();

// Clears the HUD's selection (a selected actor died).
void ClearHudSelection();

void SelectHudActor(GameActor* actor);
void ShowHudUpgrade(UpgradeType type);
void AddHpBar(GameActor* actor);
void SubHpBar(GameActor* actor);

// Opens the extinction window; the request is counted even when no window can open yet.
void OpenExtinctionWindow();
// How many times the extinction window was asked for since the counter was last reset.
int ExtinctionRequests();
void ResetExtinctionRequests();

}  // namespace actor_links
