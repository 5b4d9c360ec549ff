#pragma once
// The HUD's selection without its window: the selected actor, the row and the placement
// state, kept for the input state in a world that has no HUD window (headless runs, tests).
// It tells actors when they are selected and ends a selection whose actor died or left.
#include "actors/GameActor.h"
#include "engine/GameObject.h"
#include "input/InputHud.h"

class SelectionHud : public InputHud {
 public:
  GameActor* SelectedActor() const override { return selectedActor.get(); }
  GameActor* ReservedActor() const override { return reserveActor.get(); }
  bool IsNeclearAim() const override { return isNeclearAim; }

  void SelectActor(GameActor* actor) override;
  void MultiSelectedActor() override;
  // Forms a row (through onRow) while the selected actor could start one.
  void OnRow() override;
  // Repairs are paid through the HUD window's prices; without that window there is nothing
  // to pay them with, so these do nothing.
  void OnRepair() override {}
  void OnRepairAll() override {}

  // Whether the selected actor could start a row: it lines up in rows, no row is formed yet,
  // and a like actor stands on one of the four neighbouring tiles.
  bool CanFormRow() const;
  // Whether an actor of the same selection name stands on one of the four tiles next to actor.
  static bool HasRowNeighbour(const GameActor& actor);
  // A row's extent in tiles and its middle (moved back a quarter tile along an even side).
  struct RowFootprint {
    int w = 1, h = 1;
    engine::Vector3 centre;
  };
  static RowFootprint Footprint(const std::vector<GameActor*>& row);
  // The member of a row standing exactly in the middle of its extent, or null.
  static GameActor* RowCentre(const std::vector<GameActor*>& row);
  // An actor that died or went back to the pool can be selected no longer.
  static bool Gone(const GameActor* actor);
  // Once per frame: a selected actor or row member that died or went back to the pool ends
  // the selection.
  void Follow();

  // The placement and the nuclear aim, set by whoever starts them.
  void SetReservedActor(GameActor* actor) { reserveActor = actor; }
  void SetNeclearAim(bool aiming) { isNeclearAim = aiming; }

 private:
  engine::Handle<GameActor> selectedActor;
  engine::Handle<GameActor> reserveActor;
  bool isNeclearAim = false;
};
