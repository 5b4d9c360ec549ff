#pragma once
// {"generator": "guiArt", "sheet": "GUI"} draws the window pictures of the "gui" pack into
// one sheet: panels, buttons (normal, pressed, disabled), tabs, lock overlays, resource
// icons, HP bar pieces, progress bars, command icons and the world markers (footprint grid,
// arrows, range circles, the nuclear aim). The names are listed in packs/gui/PICTURES.md.
#include <nlohmann/json.hpp>

#include "tools/packer/PackContext.h"

namespace packer {

class GuiArtGenerator {
 public:
  static void Generate(const nlohmann::json& params, PackContext& pack);
};

}  // namespace packer
