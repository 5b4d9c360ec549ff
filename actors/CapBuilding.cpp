/*
 * Raises a cap in PlayerInfo through Init and lowers it again through Destory, with each storage
 * kind supplying only which cap and how much.
 */
#include "actors/CapBuilding.h"

#include "rules/GameDatas.h"
#include "rules/PlayerInfo.h"

void CapBuilding::Init(int newLevel, int exp) {
  GameActor::Init(newLevel, exp);
  if (capRaised) return;  // initialised again while standing: its share is already counted
  if (Observable<int>* cap = Cap()) {
    // With a cap of 100 and a share of 50, Init gives 150, a repeated Init leaves 150, Destory
    // gives 100 and a repeated Destory leaves 100.
    cap->value(cap->value() + CapAmount());
    capRaised = true;
  }
}

void CapBuilding::Destory() {
  GameActor::Destory();
  if (!capRaised) return;
  capRaised = false;
  if (Observable<int>* cap = Cap()) cap->value(cap->value() - CapAmount());
}

Observable<int>* EnergyStorage::Cap() const { return &PlayerInfo::Instance()->MaxEnergy; }
Observable<int>* MetalStorage::Cap() const { return &PlayerInfo::Instance()->MaxMetal; }
Observable<int>* SupplyDepot::Cap() const { return &PlayerInfo::Instance()->MaxPopulation; }

// What each storage adds is in the balance tables' "caps" record.
int EnergyStorage::CapAmount() const { return GameDatas::Tables().caps.energyStorage; }
int MetalStorage::CapAmount() const { return GameDatas::Tables().caps.metalStorage; }
int SupplyDepot::CapAmount() const { return GameDatas::Tables().caps.supplyDepot; }
