#pragma once
// The biotechnology lab: the warriors' dragon skin, then their blade storm.
#include "actors/ResearchLab.h"

class Biotechnology : public engine::ComponentT<Biotechnology, ResearchLab> {
 public:
  Researches Kind() const override {
    return {UpgradeType::DragonSkin, UpgradeType::BladeStorm, Ordering::Prerequisite};
  }

 protected:
  void Register(bool standing) override { RegisterIn(PlayerInfo::Instance()->Biotechnology, this, standing); }
  ResearchLab* Registered() const override { return PlayerInfo::Instance()->Biotechnology.value(); }
};
