#pragma once
// A building that raises one of the player's caps while it stands: the energy storage, the
// metal storage and the supply depot. The cap goes up when the building is initialised and
// down by the same amount when it is removed. Balances are not clamped to a lowered cap;
// producers simply stop adding while a balance is at or above it.
#include "actors/GameActor.h"
#include "base/Observable.h"

class CapBuilding : public engine::ComponentT<CapBuilding, GameActor> {
 public:
  void Init(int level, int exp) override;
  void Destory() override;

  // Whether this building's share is counted in the cap now.
  bool RaisesCap() const { return capRaised; }

 protected:
  // The cap this kind raises and by how much.
  virtual Observable<int>* Cap() const { return nullptr; }
  virtual int CapAmount() const { return 0; }

 private:
  // The share is taken back exactly once for each time it was given, so a building that was
  // never placed (a purchase cancelled) or one moved and then lost leaves the cap true.
  bool capRaised = false;
};

class EnergyStorage : public engine::ComponentT<EnergyStorage, CapBuilding> {
 protected:
  Observable<int>* Cap() const override;
  int CapAmount() const override;
};

class MetalStorage : public engine::ComponentT<MetalStorage, CapBuilding> {
 protected:
  Observable<int>* Cap() const override;
  int CapAmount() const override;
};

class SupplyDepot : public engine::ComponentT<SupplyDepot, CapBuilding> {
 protected:
  Observable<int>* Cap() const override;
  int CapAmount() const override;
};
