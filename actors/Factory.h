#pragma once
// The factory: the machine shop (tanks for sale), then the goliaths' ultra boost.
#include "actors/ResearchLab.h"

class Factory : public engine::ComponentT<Factory, ResearchLab> {
 public:
  Researches Kind() const override { return {UpgradeType::MachineShop, UpgradeType::UltraBoost, Ordering::Prerequisite}; }

 protected:
  void Register(bool standing) override { RegisterIn(PlayerInfo::Instance()->Factory, this, standing); }
  ResearchLab* Registered() const override { return PlayerInfo::Instance()->Factory.value(); }
};
