#pragma once
// The base buildings as small models for their icons, in the colours and proportions the
// world's box models use (packs/sactors/BUILDINGS.md): each fills the icon whatever its
// footprint, and higher levels add what the level looks add in the world.
#include "tools/packer/BlockArt.h"

namespace packer {

class BuildingIconArt {
 public:
  // `iconPixels`: the icon's width (the window icons are 96; the program's own icon is drawn
  // at every size the desktop asks for).
  BuildingIconArt(Painter& painter, Point2 ground, float iconPixels = 96) : p(painter), ground(ground), scale(iconPixels / 96) {}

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
  float scale;
};

}  // namespace packer
