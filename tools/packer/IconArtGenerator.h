#pragma once
// {"generator": "iconArt", "actors": "ActorIcons", "upgrades": "UpgradeIcons"} draws the
// picture of every actor the windows show, keyed as the actor information window keys
// them (the English name, with the level for power plants, walls and soldiers: "Energy2",
// "Wall3", "Marine4"), and of every research, keyed as the upgrade window keys them
// ("NuclearPower" … "Repair"), each research also greyed ("NuclearPower_GS").
#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

class IconArtGenerator {
 public:
  static void Generate(const nlohmann::json& params, PackContext& pack);
};

}  // namespace packer
