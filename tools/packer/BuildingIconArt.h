#pragma once
// The base buildings as small models for their icons, in the colours and proportions the
// world's box models use (packs/sactors/BUILDINGS.md): each fills the icon whatever its
// footprint, and higher levels add what the level looks add in the world.
#include "tools/packer/BlockArt.h"

namespace packer {

class BuildingIconArt {
 public:
  BuildingIconArt(Painter& painter, Point2 ground) : p(painter), ground(ground) {}

  void CommandCenter();
  void SupplyDepot();
  void PowerPlant(int level);
  void EnergyStorage();
  void MetalStorage();
  void Wall(int level);
  void EngineeringBay();
  void NuclearLab();
  void Factory();
  void Biotechnology();
  void Airport();
  void Mine();

 private:
  // A model `width` world units wide drawn about 60 pixels wide.
  BlockArt Model(float width) const;
  Painter& p;
  Point2 ground;
};

}  // namespace packer
