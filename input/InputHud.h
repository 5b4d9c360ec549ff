#pragma once
// What the player-input state asks of the HUD: who is selected, the row selected together,
// the actor being placed and whether a nuclear strike is being aimed, and the HUD's commands
// that the shortcut keys press. The HUD window fills it in; a world without that window
// (headless runs, tests) keeps the selection in a SelectionHud.
#include <functional>
#include <vector>

class GameActor;

class InputHud {
 public:
  virtual ~InputHud() = default;

  virtual GameActor* SelectedActor() const = 0;
  // The bought actor being placed, if any (it is not on the grid until confirmed).
  virtual GameActor* ReservedActor() const = 0;
  virtual bool IsNeclearAim() const = 0;

  // Selects the actor, or clears the selection with null; the row is emptied.
  virtual void SelectActor(GameActor* actor) = 0;
  // The row in multiSelected changed: its centre member becomes the selected actor.
  virtual void MultiSelectedActor() = 0;

  // The commands (the Row, Repair and RepairAll buttons, also the keys E, R and F).
  virtual void OnRow() = 0;
  virtual void OnRepair() = 0;
  virtual void OnRepairAll() = 0;

  // The actors of a row selection; empty for a single selection.
  std::vector<GameActor*> multiSelected;
  // The Row and Rotation buttons hand these to the input state, which sets them.
  std::function<void()> onRow;
  std::function<void()> onRotation;
};
