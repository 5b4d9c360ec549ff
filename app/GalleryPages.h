#pragma once
// The gallery's pages, worked out from what the packs hold: the animation sets grouped by
// the kind they belong to ("Zombie3", "Gunner2", "Tank"), the buildings of the "gallery"
// pack, the effects of the "effects" pack and the actor and research icons of the "gui" pack.
#include <string>
#include <vector>

class SpriteManager;

struct GalleryPage {
  enum class Kind { Animations, Buildings, Effects, Icons };
  Kind kind = Kind::Animations;
  std::string title;
  // Set keys, building templates, effect keys, or "sheet/sprite" icon names.
  std::vector<std::string> items;
};

class GalleryPages {
 public:
  // How many sets one animation page shows at most, one row each.
  static constexpr size_t kRowsPerPage = 5;
  static constexpr size_t kBuildingsPerPage = 3;
  static constexpr size_t kEffectsPerPage = 4;

  // Every page, in viewing order. The sprite packs, "gallery", "effects" and "gui" must be
  // loadable; what is missing is logged and left out.
  static std::vector<GalleryPage> Build(const SpriteManager& sprites);

  // Set keys in series order (first sprite of each), each once.
  static std::vector<std::string> SetKeys(const SpriteManager& sprites);
};
