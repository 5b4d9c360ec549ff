#pragma once
// The engineering bay: infantry weapons and infantry armour, five levels each.
#include "actors/ResearchLab.h"

class EngineeringBay : public engine::ComponentT<EngineeringBay, ResearchLab> {
 public:
  Researches Kind() const override {
    return {UpgradeType::InfantryWeapons, UpgradeType::InfantryArmor, Ordering::Exclusive};
  }

 protected:
  void Register(bool standing) override { RegisterIn(PlayerInfo::Instance()->EngineeringBay, this, standing); }
  ResearchLab* Registered() const override { return PlayerInfo::Instance()->EngineeringBay.value(); }
};
