#pragma once
// The starport: the physics lab (battleships for sale), then their Nemesis lasers.
#include "actors/ResearchLab.h"

class Starport : public engine::ComponentT<Starport, ResearchLab> {
 public:
  Researches Kind() const override { return {UpgradeType::PhysicsLab, UpgradeType::Nemesis, Ordering::Prerequisite}; }

 protected:
  void Register(bool standing) override { RegisterIn(PlayerInfo::Instance()->Starport, this, standing); }
  ResearchLab* Registered() const override { return PlayerInfo::Instance()->Starport.value(); }
};
