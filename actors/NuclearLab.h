#pragma once
// The nuclear laboratory: a wider blast and a shorter reload for the strike.
#include "actors/ResearchLab.h"

class NuclearLab : public engine::ComponentT<NuclearLab, ResearchLab> {
 public:
  Researches Kind() const override { return {UpgradeType::NuclearPower, UpgradeType::NuclearDelay, Ordering::Exclusive}; }

 protected:
  void Register(bool standing) override { RegisterIn(PlayerInfo::Instance()->NuclearLab, this, standing); }
  ResearchLab* Registered() const override { return PlayerInfo::Instance()->NuclearLab.value(); }
};
