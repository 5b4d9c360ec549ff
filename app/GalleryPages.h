#pragma once
// The gallery's pages, worked out from what the packs hold: the animation sets grouped by
// the kind they belong to ("Zombie3", "Gunner2", "Tank"), the buildings of the "gallery"
// pack, the effects of the "effects" pack and the actor and research icons of the "gui" pack.
#include <string>
#include <vector>

class SpriteManager;
namespace engine {
class GameObject;
}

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

  // How far an effect reaches on the gallery's screen over its whole life, in world units
  // from its origin: across (left, right) and up the screen (down, up), the camera looking
  // down at 45 degrees. Particles that have faded out do not count.
  struct Extent {
    float left = 0, right = 0, down = 0, up = 0;
    float Width() const { return left + right; }
    float Height() const { return down + up; }
  };
  static Extent EffectExtent(const engine::GameObject& effect);
  // The room one effect has on a page shared with others; a larger effect gets a page alone.
  static constexpr float kEffectCellWidth = 4.2f;
  static constexpr float kEffectCellHeight = 2.8f;
};
